#ifndef BIBLEELEMENT_H
#define BIBLEELEMENT_H

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

// One record of the dictionary. A book element has a name and its words as
// children; a word element has a name, at most one definition text, a
// pronunciation, a type and synonyms. Children are listed, not owned: every
// element belongs to the QObject parent it was created with.
class BibleElement : public QObject
{
    Q_OBJECT

public:
    explicit BibleElement(QObject *parent);

    void setName(const QString &p_Name);
    QString getName() const;

    void addText(QString p_Text);
    QString getText(int p_Index) const;
    int getTextCount() const;

    void addChild(BibleElement *p_Child);
    BibleElement *getChild(int p_Index) const;
    int getChildCount() const;

    void setPron(const QString &p_Pron);
    QString getPron() const;

    void setType(const QString &p_Type);
    QString getType() const;

    void setSynonyms(const QString &p_Synonyms);
    QString getSynonyms() const;

private:
    QString m_Name;
    QStringList m_Texts;
    QList<BibleElement *> m_Children;
    QString m_Pron;
    QString m_Type;
    QString m_Synonyms;
};

Q_DECLARE_METATYPE(BibleElement *)

#endif // BIBLEELEMENT_H
