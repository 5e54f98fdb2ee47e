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
    // The logo again, through an icon: unlike a label's pixmap, an icon takes
    // the picture's double-size variant on a denser screen.
    ui->date_label->setPixmap(QIcon(QStringLiteral(":/images/logo.png"))
                                  .pixmap(ui->date_label->pixmap(Qt::ReturnByValue).size()));
    ui->icon_label->setPixmap(QApplication::windowIcon().pixmap(128, 128));
    connect(ui->close_button, SIGNAL(clicked()), this, SLOT(close()));
    adjustSize();
    setFixedSize(size());
}

AboutDialog::~AboutDialog()
{
    delete ui;
}
