#include "wordsearch.h"

#include "bibleelement.h"

#include <QRegularExpression>

namespace WordSearch {

namespace {

Result stopped(Result::Outcome p_Outcome, const QString &p_Undecided = QString())
{
    Result result;
    result.outcome = p_Outcome;
    result.undecided = p_Undecided;
    return result;
}

} // namespace

Result run(const QString &p_Pattern, const QList<BibleElement *> &p_Books,
           const std::atomic_int *p_Current, int p_Number)
{
    if (p_Pattern.size() > maxPatternLength)
        return stopped(Result::TooLong);
    // The engine reads option verbs only in one run at the very start of an
    // expression, and a later (*LIMIT_MATCH=) there would replace the one
    // given first. The empty comment ends that run after the program's limit:
    // a verb typed at the start of the search word ((*LIMIT_MATCH=...),
    // (*NO_JIT), (*NO_START_OPT)...) is then an unknown verb, and the
    // expression invalid. The comment changes nothing else.
    const QRegularExpression matcher(QStringLiteral("(*LIMIT_MATCH=%1)(?#)").arg(matchLimit) +
                                         p_Pattern,
                                     QRegularExpression::CaseInsensitiveOption);
    if (!matcher.isValid())
        return stopped(Result::Invalid);
    matcher.optimize();

    Result result;
    for (BibleElement *book : p_Books) {
        BookHits hits;
        hits.book = book;
        for (int i = 0; i < book->getChildCount(); ++i) {
            if (p_Current->load(std::memory_order_relaxed) != p_Number)
                return stopped(Result::Cancelled);
            BibleElement *word = book->getChild(i);
            const QString name = word->getName();
            const QRegularExpressionMatch match = matcher.match(name);
            // A match that ends in an error (the limit above, the engine's
            // stack or a recursion without end) says nothing about the name;
            // leaving it out would make the list look complete when it is not.
            if (!match.isValid())
                return stopped(Result::TooComplex, name);
            if (match.hasMatch())
                hits.words.append(word);
        }
        if (!hits.words.isEmpty())
            result.books.append(hits);
    }
    return result;
}

} // namespace WordSearch
