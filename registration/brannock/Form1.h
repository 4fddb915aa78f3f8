#pragma once

#include <QWidget>

class UserMessages;

// brannock's one window. Creating it registers the shipped controls and asks the
// program to end, also when an error escapes the registration, so the window is up
// for a moment at most and nobody has to answer it.
class Form1 : public QWidget
{
    Q_OBJECT

public:
    Form1(const QString &programFolder, UserMessages &messages);

private:
    void FormCreate(const QString &programFolder, UserMessages &messages);
};
