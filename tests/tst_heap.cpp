#include "heap.h"

#include <QtTest>

#include <vector>

class TestHeap : public QObject
{
    Q_OBJECT

private slots:
    void smallBlocksGetHugePages();
};

namespace {

// Kilobytes of this process's anonymous memory that huge pages back.
qint64 hugePageKilobytes()
{
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith("AnonHugePages:"))
            return line.mid(14).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace

// Strings the size of the dictionary's, made one by one as the books load,
// land on huge pages.
void TestHeap::smallBlocksGetHugePages()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the sanitizer's allocator keeps no glibc heap");
#endif
    QFile setting(QStringLiteral("/sys/kernel/mm/transparent_hugepage/enabled"));
    if (!setting.open(QIODevice::ReadOnly) || setting.readAll().contains("[never]"))
        QSKIP("the system offers no transparent huge pages");
    const qint64 before = hugePageKilobytes();
    QVERIFY(before >= 0);

    reserveHeap();
    std::vector<QString> strings;
    for (int i = 0; i < 60000; ++i)
        strings.emplace_back(100, QChar(u'a' + i % 26));
    QVERIFY2(hugePageKilobytes() - before >= 8 * 1024,
             qPrintable(QStringLiteral("%1 kB").arg(hugePageKilobytes() - before)));
}

QTEST_GUILESS_MAIN(TestHeap)
#include "tst_heap.moc"
