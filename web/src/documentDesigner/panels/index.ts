import { createElement } from "react";
import { useDesignerSelector } from "../canvas/designerHooks";
import { BlockTiles } from "../interaction/BlockTile";

/** Stand-ins for the designer's left tabs and right panel until the panels arrive. */
const waiting = (name: string) => {
  const Panel = () => createElement("p", { className: "text-body-secondary small p-2" }, "…");
  Panel.displayName = name;
  return Panel;
};

/** The palette of the state's blocks. */
export function ContentTab() {
  const blocks = useDesignerSelector((state) => state.blocks);
  return createElement(BlockTiles, { blockIds: blocks });
}

export const PageTab = waiting("PageTab");
export const TemplatesTab = waiting("TemplatesTab");
export const ThemesTab = waiting("ThemesTab");
export const RightPanel = waiting("RightPanel");
