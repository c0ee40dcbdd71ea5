#pragma once

#include "core/records/AppVariant.h"
#include "platform/runtime/SceneManager.h"

/// The folder of an edition's scenes, which is all that tells the two apps apart.
QString SceneFolder(AppVariant variant);
Component& MakeScene(SceneManager& manager, const QString& name);
