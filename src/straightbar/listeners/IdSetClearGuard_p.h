#pragma once

#include <QtGlobal>

#include <set>

/// Empties a set of ids on every way out of a scope.
class IdSetClearGuard
{
public:
    explicit IdSetClearGuard(std::set<qint64> &ids) : m_ids(ids) {}
    ~IdSetClearGuard() { m_ids.clear(); }
    Q_DISABLE_COPY_MOVE(IdSetClearGuard)

private:
    std::set<qint64> &m_ids;
};
