#pragma once

#include "core/UserMessages.h"

class QWidget;

// User messages as modal message boxes over the main window, titled with the
// application's title.
class MessageBoxUserMessages : public UserMessages
{
public:
    explicit MessageBoxUserMessages(QWidget *parent) : m_parent(parent) {}

    void info(const QString &text) override;
    void error(const QString &text) override;
    bool confirmYesNo(const QString &text) override;
    Answer confirmYesNoCancel(const QString &text) override;

private:
    QWidget *m_parent;
};
