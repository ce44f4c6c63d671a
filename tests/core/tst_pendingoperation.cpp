/*
 * Checks how an operation reports its end: not inside the call that asks for it but later, from
 * the event loop, once, after which the object is deleted. The rows carry functions that start an
 * operation in different ways, and one test body runs them. Because delivery is late, the tests
 * can connect to the signal after the start and still receive it.
 */
#include "JsonPendingOperation.h"
#include "PendingOperation.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>
#include <functional>

using Starter = std::function<PendingOperation*(QObject*)>;
// Lets a std::function travel in a QVariant, which is how QtTest hands column values to QFETCH.
Q_DECLARE_METATYPE(Starter)

class PendingOperationTest : public QObject
{
    Q_OBJECT

private slots:
    void finishesLaterOnceAndIsDeleted_data();
    void finishesLaterOnceAndIsDeleted();
    void jsonResultTravelsWithTheOperation();
};

void PendingOperationTest::finishesLaterOnceAndIsDeleted_data()
{
    QTest::addColumn<Starter>("start");
    QTest::addColumn<bool>("error");
    QTest::addColumn<QString>("message");
    QTest::newRow("failed") << Starter([](QObject* p) { return PendingOperation::failed(p, "refused"); }) << true
                            << "refused";
    QTest::newRow("finishLater") << Starter([](QObject* p) {
        auto* op = new PendingOperation(p);
        op->finishLater();
        op->finishLater(); // a second request changes nothing
        return op;
    }) << false << QString();
    QTest::newRow("finishWithError") << Starter([](QObject* p) {
        auto* op = new PendingOperation(p);
        op->finishWithError("broken");
        op->finishLater(); // cannot turn the error into success
        return op;
    }) << true << "broken";
}

void PendingOperationTest::finishesLaterOnceAndIsDeleted()
{
    QFETCH(Starter, start);
    QFETCH(bool, error);
    QFETCH(QString, message);
    QObject parent;
    PendingOperation* op = start(&parent);
    // Turns null when the operation is deleted, which the raw pointer would not show.
    QPointer<PendingOperation> guard(op);
    QSignalSpy spy(op, &PendingOperation::finished);
    QCOMPARE(spy.count(), 0);
    // The outcome stays hidden until delivery, even for an operation that was created as failed.
    QVERIFY(!op->isFinished());
    QVERIFY(!op->isValid());
    QVERIFY(!op->isError());

    bool validAtDelivery = false;
    bool errorAtDelivery = false;
    // The state is read inside the slot, as the operation may be gone soon after the signal.
    connect(op, &PendingOperation::finished, this, [&](PendingOperation* o) {
        validAtDelivery = o->isValid();
        errorAtDelivery = o->isError();
        QCOMPARE(o->errorMessage(), message);
    });
    QVERIFY(spy.wait(1000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(errorAtDelivery, error);
    QCOMPARE(validAtDelivery, !error);
    QTRY_VERIFY(guard.isNull()); // deleted after delivery
    // The spy outlives the operation, so an extra delivery up to the deletion would be counted
    // here.
    QCOMPARE(spy.count(), 1);
}

void PendingOperationTest::jsonResultTravelsWithTheOperation()
{
    auto* op = new JsonPendingOperation(this);
    op->setResult(QJsonDocument::fromJson(R"({"results":[{"className":"Item"}]})"));
    op->finishLater();
    QString className;
    // The signal carries the base type; the cast holds because the sender was created as a
    // JsonPendingOperation above.
    connect(op, &PendingOperation::finished, this, [&](PendingOperation* o) {
        className = static_cast<JsonPendingOperation*>(o)->result().object().value("results").toArray().at(0)
                        .toObject().value("className").toString();
    });
    QTRY_COMPARE(className, QStringLiteral("Item"));
}

QTEST_GUILESS_MAIN(PendingOperationTest)
#include "tst_pendingoperation.moc"
