/*
 * Registers a QtPdf renderer as the PDF render service, parented to the registrar's owner.
 */
#include "pdf_render_plugin.h"

#include "qt_pdf_renderer.h"

#include "engine/service_registry.h"

extern "C" void PdfRenderPluginRegisterWithRegistrar(engine::PluginRegistrar* registrar) {
    registrar->services().add<engine::PdfRenderService>(new QtPdfRenderer(registrar->owner()));
}
