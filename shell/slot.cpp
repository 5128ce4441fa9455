#include "shell/slot.h"

#include "format/raw.h"
#include "stage/actions.h"
#include "stage/instance.h"
#include "stage/stage.h"

namespace shell {

namespace {

struct SlotFields {
  std::string loader;
  std::string request;
};

SlotFields fieldsOf(SlotForm form) {
  if (form == SlotForm::Slide) return {"myLoader_1", "myRequest_1"};
  return {"myLoader", "myRequest"};
}

// The loader: a plain container that the stage fills with the package once
// it has been read. It has no look and no code of its own.
std::shared_ptr<const stage::Symbol> loaderClass() {
  static const auto loader = [] {
    auto symbol = std::make_shared<stage::Symbol>();
    symbol->name = "package_loader";
    return std::shared_ptr<const stage::Symbol>(std::move(symbol));
  }();
  return loader;
}

// Steps 2 to 5 of the slot's frame script, in one statement because the new
// loader is only held by this statement until the slot adopts it: create the
// loader, keep it and the request in the fields, start the load, add the
// loader on top of the slot at its origin. Reading goes on off the frame
// thread; the stage shows the package at a later tick start, or drops the
// result if the loader is gone by then.
stage::Action startLoading(std::string request, SlotFields fields) {
  return [request = std::move(request), fields = std::move(fields)](stage::Context& c) {
    auto loader = c.stage.createClip(loaderClass(), "loader");
    c.stage.setField(c.self, fields.loader, stage::ObjectRef{loader, "loader"});
    c.stage.setField(c.self, fields.request, request);
    c.stage.fetchInto(*loader, request);
    c.stage.addChild(c.self, loader);
  };
}

}  // namespace

void makeContentSlot(stage::Symbol& symbol, const std::string& package, SlotForm form) {
  auto& script = symbol.scripts[1];
  // The menu's slot holds its frame; the one on a slide leaves its timeline
  // alone and keeps to one frame instead, which is never entered again.
  if (form == SlotForm::Menu) script.push_back(stage::act::stop());
  script.push_back(startLoading("Content/" + package, fieldsOf(form)));
}

void buildSlotBlock(format::BuildContext& context) {
  const format::Node& block = context.block;
  block.allowOnly({"package", "on_slide"});
  const format::Node name = block.need("package");
  const std::string package = format::readPath(name);
  const SlotForm form = block.optBoolean("on_slide", false) ? SlotForm::Slide : SlotForm::Menu;
  if (form == SlotForm::Slide && context.symbol.frameCount != 1)
    block.fail("a slot on a slide keeps to one frame, so that it never loads its package twice");
  makeContentSlot(context.symbol, package, form);
}

}  // namespace shell
