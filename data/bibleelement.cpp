/*
 * Holds one dictionary record as plain strings plus two lists: definition texts, to which only
 * non-empty strings are appended, and child pointers, which are only listed. Lifetime comes from
 * the QObject parent given at construction; indexed getters expect an index below the matching
 * count.
 */
#include "bibleelement.h"

BibleElement::BibleElement(QObject *parent) : QObject(parent) {}

void BibleElement::setName(const QString &p_Name)
{
    m_Name = p_Name;
}

QString BibleElement::getName() const
{
    return m_Name;
}

// An empty text is dropped, so a word read with no TEXT has a text count of zero rather than one
// empty entry.
void BibleElement::addText(QString p_Text)
{
    if (p_Text.isEmpty())
        return;
    // A word has one text: room for exactly that one, where a plain append
    // would allocate room for two, across a hundred thousand words.
    if (m_Texts.isEmpty())
        m_Texts.reserve(1);
    m_Texts.append(p_Text);
}

QString BibleElement::getText(int p_Index) const
{
    return m_Texts.at(p_Index);
}

int BibleElement::getTextCount() const
{
    return m_Texts.size();
}

void BibleElement::addChild(BibleElement *p_Child)
{
    // The child is neither reparented nor checked: null pointers and repeats are appended as
    // given.
    m_Children.append(p_Child);
}

BibleElement *BibleElement::getChild(int p_Index) const
{
    return m_Children.at(p_Index);
}

int BibleElement::getChildCount() const
{
    return m_Children.size();
}

void BibleElement::setPron(const QString &p_Pron)
{
    m_Pron = p_Pron;
}

QString BibleElement::getPron() const
{
    return m_Pron;
}

void BibleElement::setType(const QString &p_Type)
{
    m_Type = p_Type;
}

QString BibleElement::getType() const
{
    return m_Type;
}

void BibleElement::setSynonyms(const QString &p_Synonyms)
{
    m_Synonyms = p_Synonyms;
}

QString BibleElement::getSynonyms() const
{
    return m_Synonyms;
}
