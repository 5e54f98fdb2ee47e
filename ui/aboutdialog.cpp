#include "aboutdialog.h"
#include "ui_aboutdialog.h"

#include <QApplication>
#include <QIcon>

AboutDialog::AboutDialog(QWidget *parent) : QDialog(parent), ui(new Ui::AboutDialog)
{
    ui->setupUi(this);
    setAttribute(Qt::WA_DeleteOnClose);
    ui->name_label->setText("<span style=\" font-size:24pt;\">" +
                            QCoreApplication::applicationName() + "</span>");
    ui->version_label->setText("<span style=\" font-size:18pt;\">" +
                               QCoreApplication::applicationVersion() + "</span>");
    ui->icon_label->setPixmap(QApplication::windowIcon().pixmap(128, 128));
    connect(ui->close_button, SIGNAL(clicked()), this, SLOT(close()));
    adjustSize();
    setFixedSize(size());
}

AboutDialog::~AboutDialog()
{
    delete ui;
}
