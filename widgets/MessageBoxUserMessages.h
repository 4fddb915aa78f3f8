#pragma once

#include "core/UserMessages.h"

#include <functional>

class QWidget;

// User messages as modal message boxes over the main window, titled with the
// application's title as it is when the box opens.
class MessageBoxUserMessages : public UserMessages
{
public:
    MessageBoxUserMessages(QWidget *parent, std::function<QString()> title)
        : m_parent(parent), m_title(std::move(title)) {}

    void info(const QString &text) override;
    void error(const QString &text) override;
    bool confirmYesNo(const QString &text) override;
    Answer confirmYesNoCancel(const QString &text) override;

private:
    QWidget *m_parent;
    std::function<QString()> m_title;
};
