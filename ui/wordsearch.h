#ifndef WORDSEARCH_H
#define WORDSEARCH_H

#include <QList>
#include <QString>

#include <atomic>

class BibleElement;

// The search of every headword for a regular expression. It runs on a worker
// thread while the window goes on answering the user, so it only reads the
// books' elements, which nothing changes once they are loaded.
namespace WordSearch {

// The longest expression searched for, in UTF-16 code units: far beyond any
// headword (the longest has some seventy characters) or a pattern for one.
constexpr int maxPatternLength = 256;

// The engine's match limit for one starting position in one name. Ordinary
// expressions, and nested ones such as "(\w+\s?)+$", stay far below it; it
// stops a runaway backtracking expression within a few milliseconds.
constexpr int matchLimit = 1000000;

// How long one search may run in all; the window ends it after that.
constexpr int timeLimitSeconds = 5;

// A book and those of its words that matched, in book order.
struct BookHits
{
    BibleElement *book = nullptr;
    QList<BibleElement *> words;
};

struct Result
{
    enum Outcome
    {
        Complete,   // books holds every hit
        Invalid,    // the expression is no valid one
        TooLong,    // the expression is longer than maxPatternLength
        TooComplex, // the engine could not decide the name undecided within its limits
        Cancelled,  // something else ended it: a newer search, time, the window
    };
    Outcome outcome = Complete;
    QList<BookHits> books; // the books with hits, in list order, when Complete; else none
    QString undecided;
};

// Matches p_Pattern case-insensitively against the name of every word of
// p_Books, in order. The result is the list an unlimited engine gives, or the
// reason there is none: a partial list is never returned. The search ends with
// Cancelled as soon as *p_Current is no longer p_Number, which it looks at
// before each name.
Result run(const QString &p_Pattern, const QList<BibleElement *> &p_Books,
           const std::atomic_int *p_Current, int p_Number);

} // namespace WordSearch

#endif // WORDSEARCH_H
