import { translate } from "../i18n/i18n";
import type { MenuSection } from "./menuTypes";
import { topMenus } from "./menuRegistry";

/** The translation key of a menu label: "P&L" under "nav" is nav.p_l. */
export function navKey(prefix: string, label: string): string {
  const slug = label
    .toLowerCase()
    .replace(/[^a-z0-9]+/g, "_")
    .replace(/^_+|_+$/g, "");
  return `${prefix}.${slug}`;
}

export function translateNavLabel(label: string, variables?: Record<string, unknown>): string {
  return translate(navKey("nav", label), label, variables);
}

/** English labels by route id: section targets first (a later section wins), then entries (the first wins). */
export function buildNavLabelByPath(sections: MenuSection[]): Record<string, string> {
  const labels: Record<string, string> = {};
  for (const section of sections) {
    if (section.to) labels[section.to] = section.label;
    const items = [...(section.items ?? []), ...(section.columns ?? []).flatMap((column) => column.items)];
    for (const item of items) {
      if (item.to && !Object.hasOwn(labels, item.to)) labels[item.to] = item.label;
    }
  }
  labels["/documents"] = "Documents";
  return labels;
}

let labelsFor: { sections: MenuSection[]; labels: Record<string, string> } | null = null;

/** English labels by route id of the installed top menus. */
export function navLabelByPath(): Record<string, string> {
  const sections = topMenus();
  if (labelsFor?.sections !== sections) labelsFor = { sections, labels: buildNavLabelByPath(sections) };
  return labelsFor.labels;
}
