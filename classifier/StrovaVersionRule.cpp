/*
 * Keeps the version number that derived rules compare with, and gives them the lookup of the model
 * file's own version.
 */
#include "StrovaVersionRule.h"

#include "StrovaClassificationContext.h"
#include "StrovaContext.h"
#include "StrovaModel.h"

StrovaVersionRule::StrovaVersionRule(int version) : _version(version) {}

StrovaVersionRule::StrovaVersionRule() : _version(36) {}

StrovaVersionRule::~StrovaVersionRule() {}

int StrovaVersionRule::version()
{
    return _version;
}

STROVABOOL StrovaVersionRule::Equals(StrovaRule *example)
{
    // The base comparison has to come first: the cast may only be read through when example really
    // is a StrovaVersionRule.
    return StrovaRule::Equals(example) && static_cast<StrovaVersionRule *>(example)->_version == _version;
}

int StrovaVersionRule::SoftwareVersionOf(StrovaClassificationContext *context)
{
    StrovaModel *model = context->model();
    char *path = context->path().String();
    if (model == nullptr || path == nullptr || model->Context() == nullptr)
        return -1;
    return model->Context()->SoftwareVersion(path);
}
