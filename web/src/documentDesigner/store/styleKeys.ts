import type { GridPlacement, StyleBag } from "../model/designFormat";

/** The properties that are style proper. */
export const styleKeys = [
  "color",
  "backgroundColor",
  "fontSize",
  "fontFamily",
  "fontWeight",
  "fontStyle",
  "textDecoration",
  "textAlign",
  "lineHeight",
  "letterSpacing",
  "opacity",
  "border",
  "borderColor",
  "borderWidth",
  "borderStyle",
  "padding",
  "paddingTop",
  "paddingRight",
  "paddingBottom",
  "paddingLeft",
] as const;

/** The older absolute-layout properties, never stored again. */
export const layoutStyleKeys = [
  "top",
  "left",
  "width",
  "height",
  "right",
  "marginTop",
  "marginLeft",
] as const;

/** Style keys a block never takes over from the global style. */
export const boxStyleKeys = [
  "backgroundColor",
  "padding",
  "paddingTop",
  "paddingBottom",
  "paddingLeft",
  "paddingRight",
] as const;

const styleKeySet = new Set<string>(styleKeys);
const layoutKeySet = new Set<string>(layoutStyleKeys);
const boxKeySet = new Set<string>(boxStyleKeys);

export function isStyleKey(key: string): boolean {
  return styleKeySet.has(key);
}

/** A style patch split into its style keys and its other options; older layout keys are dropped. */
export function splitStyle(style: StyleBag | null | undefined): { style: StyleBag; options: StyleBag } {
  const styles: StyleBag = {};
  const options: StyleBag = {};
  for (const [key, value] of Object.entries(style ?? {})) {
    if (styleKeySet.has(key)) styles[key] = value;
    else if (!layoutKeySet.has(key)) options[key] = value;
  }
  return { style: styles, options };
}

export function effectiveBlockStyle(
  placement: Pick<GridPlacement, "style"> | null | undefined,
  baseStyle: StyleBag | null | undefined,
): StyleBag {
  const inherited = Object.entries(baseStyle ?? {}).filter(
    ([key]) => styleKeySet.has(key) && !boxKeySet.has(key),
  );
  return { ...Object.fromEntries(inherited), ...splitStyle(placement?.style).style };
}

export function blockOptions(
  placement: Pick<GridPlacement, "style" | "settings"> | null | undefined,
): StyleBag {
  return { ...splitStyle(placement?.style).options, ...(placement?.settings ?? {}) };
}
