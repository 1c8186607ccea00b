#pragma once

#include <QDateTime>

// Today and now, in the naive wall-clock form of the records. Tests set their own time.
class Uhr
{
public:
    virtual ~Uhr() = default;
    virtual QDateTime jetzt() const = 0;
    QDate heute() const { return jetzt().date(); }
};

class SystemUhr : public Uhr
{
public:
    QDateTime jetzt() const override;
};

class FesteUhr : public Uhr
{
public:
    explicit FesteUhr(QDateTime zeit) : m_zeit(std::move(zeit)) {}
    QDateTime jetzt() const override { return m_zeit; }
    void setzen(const QDateTime& zeit) { m_zeit = zeit; }

private:
    QDateTime m_zeit;
};
