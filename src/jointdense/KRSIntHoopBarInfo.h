#pragma once

class KRSColumnHoopBarLineEntity;

/// A hoop entity, borrowed from its cluster, and the id of the section bar that it stands for.
struct KRSIntHoopBarInfo
{
    KRSColumnHoopBarLineEntity *entity = nullptr;
    int sbeId = 0;
};
