#include "video_output_plugin.h"

extern "C" void VideoOutputPluginRegisterWithRegistrar(engine::PluginRegistrar*) {}
