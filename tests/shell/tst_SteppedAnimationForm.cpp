// The stepped animation behind the info line and the ticker: writes a few times a second, always
// the end value, and starts its steps afresh on a restart.
#include "shell/view/SteppedAnimation.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

class TRecordedValue : public QObject {
    Q_OBJECT
    Q_PROPERTY(qreal value READ Value WRITE SetValue)
public:
    qreal Value() const { return m_value; }
    void SetValue(qreal v)
    {
        m_value = v;
        writes.append(v);
    }
    QList<qreal> writes;

private:
    qreal m_value = 0;
};

class tst_SteppedAnimation : public QObject {
    Q_OBJECT
private slots:
    void writesInStepsAndEndsOnTheEndValue()
    {
        TRecordedValue target;
        TSteppedAnimation animation(&target, "value", 100, nullptr);
        animation.setDuration(600);
        animation.setStartValue(0.0);
        animation.setEndValue(60.0);
        for (int run = 0; run < 2; ++run) {
            target.writes.clear();
            QSignalSpy finished(&animation, &QAbstractAnimation::finished);
            animation.start();
            QVERIFY(finished.wait(5000));
            // At most one write per step of the animation's own time, plus the end value; a
            // busy machine skips ticks, never adds writes.
            QVERIFY2(target.writes.size() <= 600 / 100 + 2, qPrintable(QString::number(target.writes.size())));
            QVERIFY(target.writes.size() >= 2); // the start and the end
            QCOMPARE(target.writes.first(), 0.0);
            QCOMPARE(target.writes.last(), 60.0);
            QCOMPARE(target.Value(), 60.0);
        }
    }
};

QTEST_MAIN(tst_SteppedAnimation)
#include "tst_SteppedAnimationForm.moc"
