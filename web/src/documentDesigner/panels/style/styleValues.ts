import type { DesignTemplate, StyleBag } from "../../model/designFormat";
import { pageAreaNames } from "../../model/designFormat";
import { blockOptions, effectiveBlockStyle } from "../../store/styleKeys";
import { themePresetOf } from "./themes";

/** The style values the Font, Style and Layout tabs show for the selected block or page area. */
export function selectedStyleValues(
  block: string | null,
  focusPlacementId: string | null,
  template: DesignTemplate,
): StyleBag {
  if (!block) return {};
  if ((pageAreaNames as readonly string[]).includes(block)) {
    const area = template.page?.[block];
    return { ...area?.style, ...area?.settings };
  }
  const placement = template.grid?.placements?.find(
    (entry) => entry.id === focusPlacementId && entry.blockId === block,
  );
  return {
    ...themePresetOf(template.base, block),
    ...effectiveBlockStyle(placement, template.baseStyle),
    ...blockOptions(placement),
  };
}

/** A bold, italic or underline button: its value, or false when the style already has it. */
export function toggledFontValue(current: unknown, value: string): string | false {
  return current === value ? false : value;
}
