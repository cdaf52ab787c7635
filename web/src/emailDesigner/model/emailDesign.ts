/** The records of an e-mail design, its block types with their defaults and its row layouts. */

export type Padding = { top: number; right: number; bottom: number; left: number };

export type EmailBodySettings = {
  backgroundColor: string;
  contentWidth: number;
  fontFamily: string;
  defaultFontSize: number;
};

export type EmailBlockType =
  "heading" | "text" | "image" | "button" | "divider" | "spacer" | "social" | "html";

/** Block properties as stored: loaded designs may hold any value, so they are read loosely. */
export type EmailBlockProps = Record<string, unknown>;

export type EmailBlock = { id: string; type: string; props: EmailBlockProps };

export type EmailColumn = { id: string; width: number; blocks: EmailBlock[] };

export type EmailRowProps = {
  backgroundColor: string;
  padding: Padding;
  columnsLayout: string;
} & Record<string, unknown>;

export type EmailRow = { id: string; type: "row"; columns: EmailColumn[]; props: EmailRowProps };

export type SocialIcon = { platform: string; url: string; enabled: boolean };

export type SerializedEmailDesign = {
  templateId: string | number | null;
  templateName: string;
  rows: EmailRow[];
  bodySettings: EmailBodySettings;
  customCss: string;
  editedBodyHtml: string | null;
  editedDefaultCss: string | null;
  version: 1;
};

/** What the export reads of the editor's state. */
export type EmailDesignContent = {
  templateId?: string | number | null;
  templateName?: string;
  rows: EmailRow[];
  bodySettings: Partial<EmailBodySettings>;
  customCss?: string | null;
  editedBodyHtml?: string | null;
  editedDefaultCss?: string | null;
};

export const defaultBodySettings: EmailBodySettings = {
  backgroundColor: "#f4f4f4",
  contentWidth: 800,
  fontFamily: "Arial, sans-serif",
  defaultFontSize: 14,
};

export type EmailBlockTypeInfo = { type: EmailBlockType; name: string; icon: string; inPalette: boolean };

export const emailBlockTypes: readonly EmailBlockTypeInfo[] = [
  { type: "heading", name: "Heading", icon: "bi-type-h1", inPalette: true },
  { type: "text", name: "Text", icon: "bi-text-paragraph", inPalette: true },
  { type: "image", name: "Image", icon: "bi-image", inPalette: true },
  { type: "button", name: "Button", icon: "bi-hand-index", inPalette: true },
  { type: "divider", name: "Divider", icon: "bi-hr", inPalette: true },
  { type: "spacer", name: "Spacer", icon: "bi-distribute-vertical", inPalette: true },
  { type: "social", name: "Social", icon: "bi-share", inPalette: true },
  { type: "html", name: "HTML", icon: "bi-code-slash", inPalette: false },
];

export function isEmailBlockType(type: string): type is EmailBlockType {
  return emailBlockTypes.some((info) => info.type === type);
}

const sides = (value: number): Padding => ({ top: value, right: value, bottom: value, left: value });
const noBorder = () => ({ style: "none", width: 1, color: "#000000" });

export const emailBlockDefaults: Readonly<Record<EmailBlockType, EmailBlockProps>> = {
  heading: {
    content: "Heading Text",
    tag: "h1",
    fontSize: 28,
    fontFamily: "Arial, sans-serif",
    fontWeight: "bold",
    color: "#333333",
    backgroundColor: "transparent",
    textAlign: "center",
    padding: sides(10),
    lineHeight: 1.3,
  },
  text: {
    content: "This is a text block. Click to edit.",
    fontSize: 14,
    fontFamily: "Arial, sans-serif",
    fontWeight: "normal",
    color: "#333333",
    backgroundColor: "transparent",
    textAlign: "left",
    padding: sides(10),
    lineHeight: 1.5,
  },
  image: {
    src: "",
    alt: "Image",
    width: "100%",
    height: "100%",
    alignment: "center",
    linkUrl: "",
    linkTarget: "_blank",
    padding: sides(10),
    borderRadius: 0,
    border: noBorder(),
  },
  button: {
    text: "Click Me",
    linkUrl: "#",
    linkTarget: "_blank",
    fontSize: 16,
    fontFamily: "Arial, sans-serif",
    fontWeight: "bold",
    color: "#ffffff",
    backgroundColor: "#007bff",
    textAlign: "center",
    padding: { top: 12, right: 24, bottom: 12, left: 24 },
    borderRadius: 4,
    width: "100%",
    height: "100%",
    border: noBorder(),
  },
  divider: {
    borderTopWidth: 1,
    borderTopStyle: "solid",
    borderTopColor: "#cccccc",
    padding: { top: 10, right: 0, bottom: 10, left: 0 },
    width: "100%",
  },
  spacer: { height: 20, backgroundColor: "transparent" },
  social: {
    icons: [
      { platform: "facebook", url: "", enabled: true },
      { platform: "twitter", url: "", enabled: true },
      { platform: "instagram", url: "", enabled: true },
      { platform: "linkedin", url: "", enabled: false },
      { platform: "youtube", url: "", enabled: false },
    ],
    iconSize: 32,
    iconSpacing: 8,
    alignment: "center",
    style: "colored",
    padding: sides(10),
  },
  html: { rawHtml: "<p>Custom HTML here</p>", padding: sides(10) },
};

/** The row layouts by key with their column widths in percent; each adds up to 100. */
export const columnLayouts: Readonly<Record<string, readonly number[]>> = {
  "100": [100],
  "50-50": [50, 50],
  "33-33-33": [33.33, 33.33, 33.34],
  "25-25-25-25": [25, 25, 25, 25],
  "30-70": [30, 70],
  "70-30": [70, 30],
  "25-50-25": [25, 50, 25],
};

export function isColumnLayout(key: string): boolean {
  return Object.hasOwn(columnLayouts, key);
}

export function newId(): string {
  return crypto.randomUUID();
}

/** A new block of `type` with a fresh id and its own copy of the type's defaults. */
export function createEmailBlock(type: string): EmailBlock {
  if (!isEmailBlockType(type)) throw new Error(`Unknown block type: ${type}`);
  return { id: newId(), type, props: structuredClone(emailBlockDefaults[type]) };
}

/** A new white row without padding, one empty column per width of the layout. */
export function createEmailRow(columnsLayout = "100"): EmailRow {
  const widths = columnLayouts[columnsLayout] ?? [100];
  return {
    id: newId(),
    type: "row",
    columns: widths.map((width) => ({ id: newId(), width, blocks: [] })),
    props: { backgroundColor: "#ffffff", padding: sides(0), columnsLayout },
  };
}

/** The design as the service stores it (`editorContent`). */
export function serializeDesign(content: EmailDesignContent): SerializedEmailDesign {
  return {
    templateId: content.templateId ?? null,
    templateName: content.templateName ?? "",
    rows: content.rows,
    bodySettings: { ...defaultBodySettings, ...content.bodySettings },
    customCss: content.customCss ?? "",
    editedBodyHtml: content.editedBodyHtml ?? null,
    editedDefaultCss: content.editedDefaultCss ?? null,
    version: 1,
  };
}

/** The item at `index`; a missing one is a fault of the caller. */
export function itemAt<T>(items: readonly T[], index: number): T {
  const item = items[index];
  if (item === undefined) throw new Error(`No item at ${index}`);
  return item;
}
