/*
 * Finds drawings that lag behind the model by comparing each object's node, as SVG text, with a
 * fresh drawing of it.
 */
#include "tests/support/Drawings.h"

#include "embedded/view/Svg.h"

std::vector<qint64> staleDrawings(embedded::Project &project)
{
    const embedded::Viewer &viewer = project.viewer();
    const embedded::DrawObjTable &objects = *project.model()->drawObjTable();
    std::vector<qint64> stale;
    for (embedded::DrawObj *object : objects.all()) {
        if (embedded::toSvg({viewer.nodeOf(*object)})
            != embedded::toSvg({viewer.drawAfresh(*object).get()})) {
            stale.push_back(object->id());
        }
    }
    // An object that is gone is not in the table, so only the nodes can reveal it.
    for (const znt::CSceneNode *node : viewer.nodes()) {
        if (!objects.findDrawObj(node->Tag().GetObjID()))
            stale.push_back(node->Tag().GetObjID());
    }
    return stale;
}
