/** The looks the free generators offer: colour templates, layouts and sample documents. */

export type FreeTemplate = { name: string; ink: string; accent: string; head: string; headInk: string };
export type FreeLayout = { name: string; label: string };
export type FreeSampleLine = {
  description: string;
  quantity: string;
  unitPrice: string;
  taxPercentage: string;
};
export type FreeSample = {
  name: string;
  label: string;
  icon: string;
  layout: string;
  template: string;
  notes: string;
  lines: FreeSampleLine[];
};

export const freeTemplates: FreeTemplate[] = [
  { name: "default", ink: "#1f2933", accent: "#23486b", head: "#ffffff", headInk: "#23486b" },
  { name: "simple", ink: "#1f2933", accent: "#52606d", head: "#ffffff", headInk: "#1f2933" },
  { name: "modern", ink: "#1f2933", accent: "#0f766e", head: "#ffffff", headInk: "#0f766e" },
  { name: "vivid", ink: "#1f2933", accent: "#c2410c", head: "#ffffff", headInk: "#c2410c" },
  { name: "invert", ink: "#1f2933", accent: "#111827", head: "#111827", headInk: "#ffffff" },
  { name: "grey", ink: "#374151", accent: "#6b7280", head: "#f3f4f6", headInk: "#374151" },
  { name: "yellow", ink: "#1f2933", accent: "#a16207", head: "#fef3c7", headInk: "#713f12" },
  { name: "violet", ink: "#1f2933", accent: "#6d28d9", head: "#ede9fe", headInk: "#4c1d95" },
];

export const freeLayouts: FreeLayout[] = [
  { name: "banner", label: "Banner" },
  { name: "compact", label: "Compact" },
];

export const freeSamples: FreeSample[] = [
  {
    name: "consulting",
    label: "Consulting",
    icon: "bi-briefcase",
    layout: "",
    template: "default",
    notes: "Payment within 14 days. Thank you for your business.",
    lines: [
      {
        description: "Strategy workshop (half day)",
        quantity: "1",
        unitPrice: "1200.00",
        taxPercentage: "20",
      },
      { description: "Follow-up calls", quantity: "3", unitPrice: "150.00", taxPercentage: "20" },
    ],
  },
  {
    name: "shop",
    label: "Shop",
    icon: "bi-shop",
    layout: "compact",
    template: "modern",
    notes: "Goods remain ours until paid in full.",
    lines: [
      { description: "Ceramic mug, white", quantity: "12", unitPrice: "8.50", taxPercentage: "20" },
      { description: "Tea towel, linen", quantity: "6", unitPrice: "12.00", taxPercentage: "20" },
      { description: "Delivery", quantity: "1", unitPrice: "9.95", taxPercentage: "20" },
    ],
  },
  {
    name: "trades",
    label: "Trades",
    icon: "bi-tools",
    layout: "banner",
    template: "vivid",
    notes: "Labour guaranteed for 12 months.",
    lines: [
      { description: "Labour, per hour", quantity: "6", unitPrice: "45.00", taxPercentage: "20" },
      { description: "Copper pipe, 15 mm × 3 m", quantity: "4", unitPrice: "18.40", taxPercentage: "20" },
    ],
  },
];

const previewPath = (kind: string, name: string) => `/images/free/${kind}/${name}.svg`;

/** The options answer: every design with the address of its picture. */
export function freeOptions() {
  return {
    templates: freeTemplates.map(({ name }) => ({ name, preview: previewPath("template", name) })),
    layouts: freeLayouts.map(({ name, label }) => ({ name, label, preview: previewPath("layout", name) })),
    samples: freeSamples.map((sample) => ({ ...sample, preview: previewPath("sample", sample.name) })),
  };
}

export function templateNamed(name: string): FreeTemplate {
  return freeTemplates.find((template) => template.name === name) ?? (freeTemplates[0] as FreeTemplate);
}

/** A small A4-shaped picture of a design: a head band in its colours and a few ruled lines. */
export function designPicture(kind: string, name: string): string | null {
  let template: FreeTemplate;
  let layout = "";
  if (kind === "template") {
    const found = freeTemplates.find((entry) => entry.name === name);
    if (!found) return null;
    template = found;
  } else if (kind === "layout") {
    if (!freeLayouts.some((entry) => entry.name === name)) return null;
    template = templateNamed("default");
    layout = name;
  } else if (kind === "sample") {
    const sample = freeSamples.find((entry) => entry.name === name);
    if (!sample) return null;
    template = templateNamed(sample.template);
    layout = sample.layout;
  } else {
    return null;
  }
  const band = layout === "banner" ? 70 : layout === "compact" ? 24 : 40;
  const rows = Array.from(
    { length: layout === "compact" ? 9 : 6 },
    (_, index) =>
      `<rect x="16" y="${band + 40 + index * (layout === "compact" ? 14 : 18)}" width="168" height="6" fill="#e5e7eb"/>`,
  ).join("");
  return `<svg xmlns="http://www.w3.org/2000/svg" width="200" height="283" viewBox="0 0 200 283">
<rect width="200" height="283" fill="#ffffff"/>
<rect width="200" height="${band}" fill="${template.head === "#ffffff" ? template.accent : template.head}"/>
<rect x="16" y="${band / 2 - 4}" width="60" height="8" fill="${template.head === "#ffffff" ? "#ffffff" : template.headInk}"/>
<rect x="16" y="${band + 20}" width="80" height="8" fill="${template.accent}"/>
${rows}
<rect x="120" y="250" width="64" height="10" fill="${template.accent}"/>
</svg>
`;
}
