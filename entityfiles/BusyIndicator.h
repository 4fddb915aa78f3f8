#pragma once

// Shows that a long file operation runs; the editor implements it with the hourglass
// cursor (QGuiApplication::setOverrideCursor). File code has no window of its own.
class BusyIndicator
{
public:
    virtual ~BusyIndicator();
    virtual void begin() = 0;
    virtual void end() = 0;
};

// Shows the indicator for its lifetime, so the normal state returns after a
// failure too. A null indicator shows nothing.
class BusyScope
{
public:
    explicit BusyScope(BusyIndicator *indicator)
        : m_indicator(indicator)
    {
        if (m_indicator)
            m_indicator->begin();
    }
    ~BusyScope()
    {
        if (m_indicator)
            m_indicator->end();
    }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    BusyIndicator *m_indicator;
};
