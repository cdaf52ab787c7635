import { escapeEmailHtml } from "../model/emailExport";
import type { ConfirmRequest } from "../editor/designerServices";

type Label = (key: string, fallback: string) => string;

/** The question before a template replaces the design; the name is escaped into the message. */
export function applyTemplateQuestion(name: string, label: Label): ConfirmRequest {
  const strongName = `<strong>&quot;${escapeEmailHtml(name)}&quot;</strong>`;
  const message = label("apply_template_warning", "");
  return {
    title: label("apply_template", "Apply Template?"),
    icon: "bi-exclamation-triangle",
    messageHtml:
      message === ""
        ? `This will replace your current design with the ${strongName} template. Any unsaved changes will be lost.`
        : message.replace("%name%", strongName),
    cancelLabel: label("cancel", "Cancel"),
    confirmLabel: label("apply_template_confirm", "Apply Template"),
    confirmVariant: "primary",
  };
}

/** The notice after a template was applied. */
export function templateAppliedText(name: string, label: Label): string {
  const text = label("template_applied", "");
  return text === "" ? `"${name}" template applied!` : text.replace("%name%", name);
}
