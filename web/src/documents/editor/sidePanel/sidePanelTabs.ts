import { translate } from "../../../foundation/i18n/i18n";

export type SidePanelTab =
  "general" | "document" | "labels" | "fields" | "display" | "rename" | "notes" | "match";

export type SidePanelTabEntry = { key: SidePanelTab; icon: string; label: string; editable: boolean };

/** The rail's tabs in order; the three-way match only for supplier invoices. Attachments and match stay usable on a final document. */
export function sidePanelTabs(documentType: string): SidePanelTabEntry[] {
  const tabs: SidePanelTabEntry[] = [
    { key: "general", icon: "fa-sliders", label: translate("label.general", "General"), editable: true },
    {
      key: "document",
      icon: "fa-file-lines",
      label: translate("label.document_settings", "Document settings"),
      editable: true,
    },
    {
      key: "labels",
      icon: "fa-tags",
      label: translate("label.labels_workflow", "Labels & workflow"),
      editable: true,
    },
    {
      key: "fields",
      icon: "fa-sliders-h",
      label: translate("label.additional_fields", "Additional fields"),
      editable: true,
    },
    {
      key: "display",
      icon: "fa-eye",
      label: translate("label.display_options_pdf", "Display options (PDF)"),
      editable: true,
    },
    {
      key: "rename",
      icon: "fa-heading",
      label: translate("label.rename_document_labels", "Rename document labels"),
      editable: true,
    },
    {
      key: "notes",
      icon: "fa-paperclip",
      label: translate("label.attachments", "Attachments"),
      editable: false,
    },
  ];
  if (documentType === "purchase") {
    tabs.push({
      key: "match",
      icon: "fa-scale-balanced",
      label: translate("label.three_way_match", "Three-way match"),
      editable: false,
    });
  }
  return tabs;
}
