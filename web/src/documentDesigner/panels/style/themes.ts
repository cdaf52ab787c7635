import type { DesignRecord, StyleBag } from "../../model/designFormat";
import { splitStyle } from "../../store/styleKeys";

/** The fonts the PDF renderer offers: stored value and caption. */
export const pdfFonts: Record<string, string> = {
  Arial: "Arial",
  "Caviar Dreams": "Caviardreams",
  Comfortaa: "Comfortaa",
  dejavusans: "DejaVu Sans",
  dejavusanscondensed: "DejaVu sans condensed",
  dejavusansmono: "DejaVu sans mono",
  dejavuserif: "DejaVu Serif",
  dejavuserifcondensed: "DejaVu serif condensed",
  freesans: "Free sans",
  freeserif: "Free serif",
  freemono: "Free mono",
  monospace: "Monospace",
  Philosopher: "Philosopher",
  Roboto: "Roboto",
  "Source Sans Pro": "SourceSansPro",
  Timeless: "Timeless",
  verdana: "Verdana",
};

/** 8 to 18, for font sizes and line heights. */
export const fontSteps: Record<string, string> = Object.fromEntries(
  Array.from({ length: 11 }, (_, index) => [String(index + 8), String(index + 8)]),
);

/** Every border of the line table in one colour, or none. */
const borders = (color: string | null) => ({
  borderColor: color,
  headingBorderColor: color,
  subTotalBorderColor: color,
  footerBorderColor: color,
});

/** Sub-total rows in the table's own colours. */
const plainSubTotals = { subTotalBackgroundColor: null, subTotalTextColor: null };

/** A line table with coloured heading and footer rows and no borders. */
const bandedTable = (heading: string, footer: string, text = "#fff") => ({
  ...borders(null),
  ...plainSubTotals,
  headingBackgroundColor: heading,
  headingTextColor: text,
  footerBackgroundColor: footer,
  footerTextColor: text,
});

/** A line table with a coloured heading row, plain footer and sub-total rows, and borders. */
const headedTable = (border: string, heading: string) => ({
  ...borders(border),
  ...plainSubTotals,
  headingBackgroundColor: heading,
  headingTextColor: "#fff",
  footerBackgroundColor: null,
  footerTextColor: null,
});

/** The colours each theme sets for the detail block and the line table. */
export const baseStylePresets: Record<string, { documentDetail: StyleBag; documentTable: StyleBag }> = {
  default: {
    documentDetail: { borderColor: null, color: "#000" },
    documentTable: { borderColor: "#ddd9d9", color: "#000" },
  },
  grey: {
    documentDetail: { headingBackgroundColor: null, headingTextColor: "#5A5A5A" },
    documentTable: {
      ...borders("#B2ABAA"),
      headingTextColor: "#5A5A5A",
      subTotalTextColor: "#5A5A5A",
      footerTextColor: "#5A5A5A",
      headingBackgroundColor: null,
      subTotalBackgroundColor: null,
      footerBackgroundColor: null,
    },
  },
  invert: {
    documentDetail: { headingBackgroundColor: "#111", headingTextColor: "#fff" },
    documentTable: bandedTable("#111", "#BD4269"),
  },
  modern: {
    documentDetail: { headingBackgroundColor: "#fff", headingTextColor: "#8CC26D" },
    documentTable: {
      ...borders("#B2ABAA"),
      headingBackgroundColor: "#fff",
      footerBackgroundColor: "#fff",
      headingTextColor: "#8CC26D",
      footerTextColor: "#8CC26D",
      ...plainSubTotals,
    },
  },
  simple: {
    documentDetail: { headingBackgroundColor: "#1a8fe4", headingTextColor: "#fff" },
    documentTable: bandedTable("#1a8fe4", "#1a8fe4"),
  },
  violet: {
    documentDetail: { headingBackgroundColor: "#fff", headingTextColor: "#A12886" },
    documentTable: headedTable("#A12886", "#A12886"),
  },
  vivid: {
    documentDetail: { headingBackgroundColor: "#62a8ea", headingTextColor: "#fff" },
    documentTable: headedTable("#ffa500", "#62a8ea"),
  },
  yellow: {
    documentDetail: { headingBackgroundColor: "#FEC803", headingTextColor: "#111" },
    documentTable: {
      ...borders("#ffa500"),
      headingBackgroundColor: "#363A45",
      headingTextColor: "#fff",
      footerBackgroundColor: "#FEC803",
      footerTextColor: "#111",
      ...plainSubTotals,
    },
  },
};

/** The theme's preset for a block, or {} for blocks a theme does not colour. */
export function themePresetOf(base: unknown, blockId: string): StyleBag {
  const preset = baseStylePresets[typeof base === "string" ? base : "default"] ?? baseStylePresets.default;
  return blockId === "documentDetail" || blockId === "documentTable" ? { ...preset?.[blockId] } : {};
}

/**
 * The design record with theme `name` chosen and its colours given to every placement of the
 * detail block and the line table (style keys to the placement's style, the rest to its settings).
 */
export function withTheme(design: DesignRecord, name: string): DesignRecord {
  const template = design.template;
  const placements = (template.grid?.placements ?? []).map((placement) => {
    if (placement.blockId !== "documentDetail" && placement.blockId !== "documentTable") return placement;
    const { style, options } = splitStyle(themePresetOf(name, placement.blockId));
    return {
      ...placement,
      style: { ...placement.style, ...style },
      settings: { ...placement.settings, ...options },
    };
  });
  return {
    ...design,
    template: {
      ...template,
      base: name,
      useDefault: false,
      html: null,
      grid: { ...template.grid, placements },
    },
  };
}
