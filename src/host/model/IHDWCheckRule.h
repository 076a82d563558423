#pragma once

#include "host/HostExport.h"

#include <QSet>
#include <QStringList>

#include <memory>
#include <set>

class IHDWElement;
class IHDWElementDrawObj;
class IHDWEObject;

struct HDWCheckResult
{
    int kind = 0;
    QString message;
    IHDWElementDrawObj *object = nullptr;
};

/// A condition that the host's validity check holds the objects of the model against.
class KRSHOST_EXPORT IHDWCheckRule
{
public:
    enum ShapeType { OtherShape = 0, PointSolid = 1, SectionLineSolid = 2 };

    virtual ~IHDWCheckRule() = default;

    virtual QString ruleName() const = 0;
    virtual void onRegistered() = 0;
    virtual bool appliesTo(IHDWEObject *object) = 0;
    /// True when the object passes; else the result says why it does not.
    virtual bool check(IHDWEObject *object, HDWCheckResult *result) = 0;
    virtual void onBeginCheck() {}
    virtual void onEndCheck() = 0;

    // What the rule is offered at all. A set that it leaves empty excludes nothing.
    virtual bool filterElement(IHDWElement *) { return true; }
    virtual bool filterEDO(IHDWElementDrawObj *) { return true; }
    virtual void filterElementTypes(QSet<qint64> &) {}
    virtual void filterObjectKinds(std::set<int> &) {}
    virtual void filterShapeTypes(std::set<int> &) {}

    virtual void onUnregistered() = 0;
};

class KRSHOST_EXPORT IHDWCheckOperator
{
public:
    virtual ~IHDWCheckOperator() = default;

    /// The rule is run on the elements with these names and on their drawing objects; with no
    /// names, on all.
    virtual void registerRule(std::unique_ptr<IHDWCheckRule> rule,
                              const QStringList &elementNames) = 0;
};
