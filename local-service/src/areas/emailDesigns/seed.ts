/** E-mail designs of the demo company, in English and German, and the designer's configuration. */

export type StoredEmailDesign = {
  id: number;
  name: string;
  designType: "design" | "template";
  languageCode: string;
  /** The editable structure as the designer saved it: an object, JSON text, or null before the first save. */
  editorContent: unknown;
  html: string | null;
  themeName: string | null;
  createdBy: string | null;
  createdOn: string;
};

const row = (id: string, blocks: Array<{ id: string; type: string; props: Record<string, unknown> }>) => ({
  id,
  type: "row",
  props: {
    backgroundColor: "#ffffff",
    padding: { top: 20, right: 20, bottom: 20, left: 20 },
    columnsLayout: "100",
  },
  columns: [{ id: `${id}-c1`, width: 100, blocks }],
});

const heading = (id: string, content: string) => ({
  id,
  type: "heading",
  props: {
    content,
    tag: "h1",
    fontSize: 28,
    fontFamily: "Arial, sans-serif",
    fontWeight: "bold",
    color: "#333333",
    backgroundColor: "transparent",
    textAlign: "center",
    padding: { top: 10, right: 10, bottom: 10, left: 10 },
    lineHeight: 1.3,
  },
});

const text = (id: string, content: string) => ({
  id,
  type: "text",
  props: {
    content,
    fontSize: 14,
    fontFamily: "Arial, sans-serif",
    fontWeight: "normal",
    color: "#333333",
    backgroundColor: "transparent",
    textAlign: "left",
    padding: { top: 10, right: 10, bottom: 10, left: 10 },
    lineHeight: 1.5,
  },
});

function content(templateId: number, name: string, rows: unknown[], backgroundColor = "#f4f4f4") {
  return {
    templateId,
    templateName: name,
    rows,
    bodySettings: {
      backgroundColor,
      contentWidth: 800,
      fontFamily: "Arial, sans-serif",
      defaultFontSize: 14,
    },
    customCss: "",
    editedBodyHtml: null,
    editedDefaultCss: null,
    version: 1,
  };
}

export function seedDesigns(): StoredEmailDesign[] {
  return [
    {
      id: 1,
      name: "Standard frame",
      designType: "design",
      languageCode: "en",
      editorContent: content(1, "Standard frame", [
        row("r1", [heading("b1", "Demo Trading Ltd")]),
        row("r2", [text("b2", "<p>Dear [customerName],</p><p>[message]</p>")]),
      ]),
      html: null,
      themeName: "Modern template",
      createdBy: "Demo User",
      createdOn: "03/11/2026",
    },
    {
      id: 2,
      name: "Invoice frame",
      designType: "design",
      languageCode: "en",
      // Stored as text by an older designer; the client reads both forms.
      editorContent: JSON.stringify(
        content(
          2,
          "Invoice frame",
          [
            row("r1", [heading("b1", "Your invoice")]),
            row("r2", [text("b2", "<p>Please find the invoice attached.</p>")]),
            row("r3", [text("b3", '<p>[companyAddress] · <a href="[unsubscribeUrl]">Unsubscribe</a></p>')]),
          ],
          "#eef1f5",
        ),
      ),
      html: null,
      themeName: null,
      createdBy: "Demo User",
      createdOn: "04/11/2026",
    },
    {
      id: 3,
      name: "Reminder frame",
      designType: "design",
      languageCode: "en",
      editorContent: null,
      html: null,
      themeName: null,
      createdBy: null,
      createdOn: "05/11/2026",
    },
    {
      id: 4,
      name: "Modern template",
      designType: "template",
      languageCode: "en",
      editorContent: content(
        4,
        "Modern template",
        [
          row("r1", [heading("b1", "Modern header")]),
          row("r2", [text("b2", "<p>A clean frame for every message.</p>")]),
        ],
        "#e9f2ff",
      ),
      html: null,
      themeName: null,
      createdBy: "Demo User",
      createdOn: "01/11/2026",
    },
    {
      id: 5,
      name: "Klassische Vorlage",
      designType: "template",
      languageCode: "de",
      editorContent: content(5, "Klassische Vorlage", [row("r1", [heading("b1", "Klassischer Kopf")])]),
      html: null,
      themeName: null,
      createdBy: "Demo User",
      createdOn: "02/11/2026",
    },
    {
      id: 6,
      name: "Rechnungsrahmen",
      designType: "design",
      languageCode: "de",
      editorContent: content(6, "Rechnungsrahmen", [row("r1", [text("b1", "<p>Ihre Rechnung</p>")])]),
      html: null,
      themeName: "Klassische Vorlage",
      createdBy: "Demo User",
      createdOn: "06/11/2026",
    },
  ];
}

export const languageOptions = [
  { value: "en", label: "English" },
  { value: "de", label: "Deutsch" },
];

export const editorPlaceholders = {
  account: ["companyName", "companyAddress"],
  customer: ["customerName", { label: "Customer e-mail", value: "customerEmail" }],
  document: ["documentNumber", "documentDate", "totalAmount"],
  label: [],
  system: [{ label: "Unsubscribe link", value: "unsubscribeUrl" }, "message"],
};

export const editorLabels: Record<string, string> = {
  loading_editor: "Loading editor…",
  template_saved: "Template saved!",
  save_failed: "Failed to save template",
  saveAs: "Save",
  saveAsDesign: "Save as design",
  saveAsTemplate: "Save as template",
};
