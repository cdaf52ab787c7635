import { htmlToText } from "../../../foundation/safety/htmlToText";
import { colorKeys, type ColorKey, type StoreDesign } from "./storeForm";

export type ThemeShape = {
  radius?: string | null;
  buttons?: string | null;
  cards?: string | null;
  nav?: string | null;
  header?: string | null;
};

export type StoreTheme = {
  key: string;
  name: string;
  mode: string;
  bestFor: string;
  description: string;
  fonts: { heading: string; body: string };
  palette: Partial<Record<ColorKey, string>>;
  onPrimary: string;
  shape: ThemeShape;
};

export type Palette = Record<ColorKey, string>;

export const defaultThemeKey = "fresh";

/** The design's theme, else "fresh", else the first offered, else none. */
export function resolveTheme(themes: readonly StoreTheme[], key: string): StoreTheme | null {
  return (
    themes.find((theme) => theme.key === key) ??
    themes.find((theme) => theme.key === defaultThemeKey) ??
    themes[0] ??
    null
  );
}

/** Per colour, the design's own value when it has one, else the theme's. */
export function effectivePalette(design: StoreDesign, theme: StoreTheme | null): Palette {
  return Object.fromEntries(
    colorKeys.map((key) => [key, design[key].trim() !== "" ? design[key] : (theme?.palette[key] ?? "")]),
  ) as Palette;
}

/** Whether the design holds colours or a font of its own on top of its theme. */
export function hasOwnDesign(design: StoreDesign): boolean {
  return design.fontFamily.trim() !== "" || colorKeys.some((key) => design[key].trim() !== "");
}

/** A font family for a style value: the name in single quotes, then the system fallbacks. */
export function fontStack(font: string): string {
  const name = font.replace(/['"\\;{}<>]/g, "").trim();
  return name === "" ? "" : `'${name}', system-ui, sans-serif`;
}

/** A colour a picker can show: "#" and six hexadecimal digits, else white. */
export function pickerColor(value: string): string {
  return /^#[0-9a-fA-F]{6}$/.test(value.trim()) ? value.trim() : "#ffffff";
}

/** The fonts line of a theme: the body font alone when both are the same. */
export function themeFontsLabel(theme: StoreTheme): string {
  return theme.fonts.heading === theme.fonts.body || theme.fonts.heading === ""
    ? theme.fonts.body
    : `${theme.fonts.heading} · ${theme.fonts.body}`;
}

const cssVariables: ReadonlyArray<[string, ColorKey]> = [
  ["--sp-primary", "primaryThemeColor"],
  ["--sp-secondary", "secondaryThemeColor"],
  ["--sp-header-bg", "headerBackgroundColor"],
  ["--sp-header-fg", "headerTextColor"],
  ["--sp-nav-bg", "navbarBackgroundColor"],
  ["--sp-nav-fg", "navbarTextColor"],
  ["--sp-body-bg", "bodyBackgroundColor"],
  ["--sp-footer-bg", "footerBackgroundColor"],
  ["--sp-footer-fg", "footerTextColor"],
];

/**
 * The preview's custom properties, each only when it has a value. They are set one by one as
 * style properties, so a typed colour can only ever be a value, never more rules.
 */
export function previewProperties(
  palette: Palette,
  theme: StoreTheme | null,
  fontOverride: string,
): Record<string, string> {
  const properties: Record<string, string> = {};
  const put = (name: string, value: string | undefined) => {
    if (value !== undefined && value.trim() !== "") properties[name] = value.trim();
  };
  for (const [name, key] of cssVariables) put(name, palette[key]);
  put("--sp-on-primary", theme?.onPrimary);
  const override = fontOverride.trim();
  put("--sp-font", override !== "" ? override : fontStack(theme?.fonts.body ?? ""));
  put("--sp-heading-font", override !== "" ? override : fontStack(theme?.fonts.heading ?? ""));
  return properties;
}

/** The preview's data attributes, with the defaults for what the theme leaves out. */
export function previewAttributes(theme: StoreTheme | null): Record<string, string> {
  const shape = theme?.shape ?? {};
  return {
    "data-mode": theme?.mode || "light",
    "data-radius": shape.radius || "md",
    "data-buttons": shape.buttons || "rounded",
    "data-cards": shape.cards || "bordered",
    "data-nav": shape.nav || "plain",
    "data-header": shape.header || "left",
  };
}

/** The footer line: the footer text as plain text, cut to 60 characters, else "© " and the name. */
export function previewFooter(footerText: string, storeName: string): string {
  const text = htmlToText(footerText).trim();
  return text !== "" ? text.slice(0, 60) : `© ${storeName}`;
}

/**
 * The form's design after a colour reset: the reset colours (one key, or all for "") take the
 * service's values; the theme, the font and the other colours keep what the form holds unsaved.
 */
export function mergeResetColors(
  current: StoreDesign,
  answer: Record<string, string | null | undefined>,
  type: string,
): StoreDesign {
  const keys = type === "" ? colorKeys : colorKeys.filter((key) => key === type);
  const merged = { ...current };
  for (const key of keys) merged[key] = answer[key] ?? "";
  return merged;
}
