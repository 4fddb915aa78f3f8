#pragma once

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>

// Drives dialogs as a user would: answers the next modal dialog of a type once it is
// up, and clicks entries of list boxes.
namespace DialogDriver {

// Runs `answer` on the next modal dialog of type T as soon as it is shown.
template <typename T>
void onNextModal(std::function<void(T &)> answer)
{
    auto *poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*dialog);
        }
    });
    poll->start();
}

inline QPoint centreOf(QListWidget &list, int row)
{
    return list.visualItemRect(list.item(row)).center();
}

// Clicks the entries at `rows`, the first plainly and the others with Ctrl held.
inline void clickRows(QListWidget &list, const QList<int> &rows)
{
    for (qsizetype i = 0; i < rows.size(); ++i)
        QTest::mouseClick(list.viewport(), Qt::LeftButton,
                          i == 0 ? Qt::NoModifier : Qt::ControlModifier, centreOf(list, rows[i]));
}

inline void clickRow(QListWidget &list, int row)
{
    clickRows(list, {row});
}

// A double click as the window system delivers it: a click, then the second press.
inline void doubleClickAt(QListWidget &list, QPoint position)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, position);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, position);
}

inline void doubleClickRow(QListWidget &list, int row)
{
    doubleClickAt(list, centreOf(list, row));
}

inline QStringList texts(const QListWidget &list)
{
    QStringList entries;
    for (int row = 0; row < list.count(); ++row)
        entries << list.item(row)->text();
    return entries;
}

} // namespace DialogDriver
