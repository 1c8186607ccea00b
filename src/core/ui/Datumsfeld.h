#pragma once

#include <QDate>
#include <QLineEdit>

// A date field that is never typed into: it shows "dd.MM.yyyy" or nothing, and a click asks for a date.
class Datumsfeld : public QLineEdit
{
    Q_OBJECT
public:
    explicit Datumsfeld(QWidget* eltern = nullptr);

    QDate datum() const { return m_datum; }
    // A null or empty date (any day of the year 1800) shows an empty field.
    void setDatum(const QDate& datum);

signals:
    void geklickt();
    // Any other key: the field stays as it is, but an editor may take it as input.
    void tasteGedrueckt();

protected:
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    QDate m_datum;
};
