#pragma once

#include "host/calc/TNXBBarLevel.h"
#include "host/geometry/Curves2d.h"

#include <list>

class TBaseBarInfo;

/// A bar of a section, as the section-bar editor holds it.
class KRSHOST_EXPORT NXBSBEBarEO
{
public:
    virtual ~NXBSBEBarEO() = default;
    virtual int getSBEID() const = 0;
};

/// A vertical bar, which the section shows as a point. The indexes count its points.
class KRSHOST_EXPORT NXBSBEPointBarEO : public NXBSBEBarEO
{
public:
    enum BizType { CornerBar = 0, SideBar = 1, OtherBar = 2 };
    enum PileState { LowPile = 0, HighPile = 1 };

    virtual int getPointCount() const = 0;
    /// In section coordinates; the origin for a point that does not exist.
    virtual znt::CVec2d getPoint(int index) const = 0;
    virtual double getDiameter(int index) const = 0;
    virtual TNXBBarLevel getBarLevel(int index) const = 0;
    /// The bar's place in the count around the section; negative when it has none.
    virtual int posIndex(int index) const = 0;
    virtual int pileState(int index) const = 0;
    virtual int getPointBarBizType() const = 0;
};

class KRSHOST_EXPORT NXBSBEBarInfo
{
public:
    virtual ~NXBSBEBarInfo() = default;
    /// Null when the bar has no specification that parses.
    virtual TBaseBarInfo *barInfo() = 0;
};

/// A hoop or tie, which the section shows as a line.
class KRSHOST_EXPORT NXBSBELineBarEO : public NXBSBEBarEO
{
public:
    virtual NXBSBEBarInfo *getSBEBarInfo() = 0;
};

struct PVLSBESideLine
{
    znt::CLine2d line;
    /// Whether it is one of the lines on which the outer ring of bars stands.
    bool carriesOuterBars;
};

class KRSHOST_EXPORT PVLSBEPolygonManager
{
public:
    virtual ~PVLSBEPolygonManager() = default;
    virtual const std::vector<PVLSBESideLine> &getSideLines() const = 0;
};

/// The reinforcement of one section. It owns the bars that it hands out.
class KRSHOST_EXPORT PVLSBESectionBarEO
{
public:
    virtual ~PVLSBESectionBarEO() = default;

    virtual const std::list<NXBSBEPointBarEO *> &getPointBars() const = 0;
    virtual NXBSBEPointBarEO *getPointBarByID(qint16 id) const = 0;
    virtual const std::list<NXBSBELineBarEO *> &getLineBars() const = 0;
    virtual const PVLSBEPolygonManager *polygonManager() const = 0;
};
