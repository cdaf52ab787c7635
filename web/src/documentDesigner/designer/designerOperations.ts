import { readApiError } from "../../foundation/api/apiError";
import { apiFetch } from "../../foundation/api/apiFetch";
import { downloadFile } from "../../foundation/ui/downloadFile";
import { columnsOfTemplate } from "../canvas/documentTableLayout";
import { labelOr } from "../canvas/designerHooks";
import type { DesignRecord, DocumentDesignState } from "../model/designFormat";
import { normalizeDesignBags } from "../model/normalizeDesign";
import type { DesignerAction } from "../store/designerActions";
import type { DesignerStoreState } from "../store/designerRootReducer";
import { alertify, loadingScreen } from "../editor/hostHooks";
import { blobOfKind } from "../../foundation/ui/downloadFile";

/** What the file operations need of the designer's store. */
export type DesignerStoreLike = {
  getState: () => DesignerStoreState;
  dispatch: (action: DesignerAction) => unknown;
};

const base = "/api/v1/document-designs";
export const somethingWentWrong = "Something went wrong";
const jsonHeaders = { Accept: "application/json", "Content-Type": "application/json" };

function isObject(value: unknown): value is Record<string, unknown> {
  return typeof value === "object" && value !== null && !Array.isArray(value);
}

function label(store: DesignerStoreLike, key: string, fallback: string): string {
  return labelOr(store.getState().labels ?? {}, key, fallback);
}

function designPath(id: string | number | undefined, action = ""): string {
  return `${base}/${encodeURIComponent(String(id ?? ""))}${action}`;
}

/** The id the file operations work on: the layout's own, else the design's. */
export function designIdOf(design: DocumentDesignState): string | number | undefined {
  return design.design?.id ?? design.id;
}

async function withBusy<T>(work: () => Promise<T>): Promise<T> {
  loadingScreen.addLoading();
  try {
    return await work();
  } finally {
    loadingScreen.removeLoading();
  }
}

/** The settings bags the second save request writes; the design's own values, terms included. */
export function settingsBody(design: DocumentDesignState): Record<string, unknown> {
  return {
    documentColumns: design.documentColumns,
    documentSettings: design.documentSettings,
    documentColumnLabels: design.documentColumnLabels,
    documentSettingLabels: design.documentSettingLabels,
    flexFields: design.flexFields,
    texts: design.texts,
    attachments: design.attachments,
    documentTerms: design.documentTerms ?? {},
  };
}

const savesRunning = new WeakSet<object>();

/** Whether a save of this store is on its way (a second one is not started meanwhile). */
export function isSaving(store: DesignerStoreLike): boolean {
  return savesRunning.has(store);
}

/**
 * Saves the layout and then the settings bags. One save at a time per store; the design is marked
 * clean only when it still is the value that was sent.
 */
export async function saveDocumentDesign(store: DesignerStoreLike): Promise<boolean> {
  if (savesRunning.has(store)) return false;
  savesRunning.add(store);
  const sent = store.getState().document_design;
  const id = designIdOf(sent);
  loadingScreen.addLoading();
  try {
    const first = await apiFetch(designPath(id), {
      method: "PUT",
      headers: jsonHeaders,
      body: JSON.stringify(sent.design),
    });
    const answer: unknown = await first.json();
    const second = await apiFetch(designPath(id, "/settings"), {
      method: "PUT",
      headers: jsonHeaders,
      body: JSON.stringify(settingsBody(sent)),
    });
    if (!second.ok) {
      alertify.error(label(store, "save_error", "The settings could not be saved."));
      return false;
    }
    const saved = first.ok && isObject(answer) && (answer.id != null || answer.status === true);
    if (!saved) {
      const message = isObject(answer) && typeof answer.msg === "string" ? answer.msg : "";
      alertify.error(message || somethingWentWrong);
      return false;
    }
    alertify.success(label(store, "save_success", "Saved."));
    if (store.getState().document_design === sent) store.dispatch({ type: "MARK_CLEAN" });
    return true;
  } catch {
    alertify.error(somethingWentWrong);
    return false;
  } finally {
    loadingScreen.removeLoading();
    savesRunning.delete(store);
  }
}

/** Asks the service for the PDF of the design as it stands; answers its object address, or null. */
export async function previewDocumentDesign(store: DesignerStoreLike): Promise<string | null> {
  const state = store.getState();
  const path = state.routes?.documentDesignPreview ?? `${base}/preview`;
  return withBusy(async () => {
    try {
      const response = await apiFetch(path, {
        method: "POST",
        headers: { Accept: "application/pdf", "Content-Type": "application/json" },
        body: JSON.stringify(state.document_design),
      });
      if (!response.ok) throw new Error(String(response.status));
      return URL.createObjectURL(await blobOfKind(response, "pdf"));
    } catch {
      alertify.error(somethingWentWrong);
      return null;
    }
  });
}

/** Makes the design the company's default; it is marked default only when the service agrees. */
export async function setDesignAsDefault(store: DesignerStoreLike): Promise<boolean> {
  const id = designIdOf(store.getState().document_design);
  return withBusy(async () => {
    try {
      const response = await apiFetch(designPath(id, "/set-default"), {
        method: "POST",
        headers: { Accept: "application/json" },
      });
      const answer: unknown = await response.json().catch(() => null);
      if (response.ok && isObject(answer) && answer.status === true) {
        alertify.success(label(store, "save_success", "Saved."));
        store.dispatch({ type: "UPDATE_DOCUMENT_TEMPLATE_ISDEFAULT", isDefault: true });
        return true;
      }
      const message =
        isObject(answer) && typeof answer.msg === "string"
          ? answer.msg
          : isObject(answer) && typeof answer.message === "string"
            ? answer.message
            : "";
      alertify.error(message || somethingWentWrong);
      return false;
    } catch {
      alertify.error(somethingWentWrong);
      return false;
    }
  });
}

/** Copies the design; answers the copy's id (the caller opens it), or null. */
export async function duplicateDesign(store: DesignerStoreLike): Promise<string | number | null> {
  const id = designIdOf(store.getState().document_design);
  return withBusy(async () => {
    try {
      const response = await apiFetch(designPath(id, "/duplicate"), {
        method: "POST",
        headers: { Accept: "application/json" },
      });
      if (!response.ok) throw await readApiError(response);
      const answer: unknown = await response.json();
      if (isObject(answer) && (typeof answer.id === "number" || typeof answer.id === "string")) {
        return answer.id;
      }
      alertify.error(somethingWentWrong);
      return null;
    } catch (error) {
      alertify.error(error instanceof Error && error.message ? error.message : somethingWentWrong);
      return null;
    }
  });
}

export async function exportDesign(store: DesignerStoreLike): Promise<void> {
  const id = designIdOf(store.getState().document_design);
  try {
    await downloadFile(designPath(id, "/export"), "design.json");
  } catch {
    alertify.error(label(store, "export_failed", "The design could not be exported."));
  }
}

/** The JSON of a chosen design file, or undefined (with the notice) when it is not readable JSON. */
export async function readDesignFile(store: DesignerStoreLike, file: Blob): Promise<unknown> {
  try {
    return JSON.parse(await file.text()) as unknown;
  } catch {
    alertify.error(label(store, "import_not_readable", "That file is not readable JSON."));
    return undefined;
  }
}

export function importConfirmationText(store: DesignerStoreLike, fileName: string): string {
  return label(
    store,
    "import_confirmation_text",
    "Replace this design with “{{file}}”? Its layout, page setup and every per-document-type setting will be overwritten. Uploaded images are not included in the file.",
  ).replaceAll("{{file}}", fileName);
}

/** Sends a parsed design file; answers whether the service took it (the caller reloads). */
export async function importDesign(store: DesignerStoreLike, content: unknown): Promise<boolean> {
  const id = designIdOf(store.getState().document_design);
  return withBusy(async () => {
    try {
      const response = await apiFetch(designPath(id, "/import"), {
        method: "POST",
        headers: jsonHeaders,
        body: JSON.stringify(content),
      });
      const answer: unknown = await response.json().catch(() => null);
      if (!response.ok) {
        const message = isObject(answer) && typeof answer.error === "string" ? answer.error : "";
        alertify.error(message || "The design could not be imported.");
        return false;
      }
      const cleared = isObject(answer) && typeof answer.clearedImages === "number" ? answer.clearedImages : 0;
      if (cleared > 0) {
        alertify.warning(
          label(
            store,
            "import_images_cleared",
            "{{count}} uploaded image(s) could not be transferred — re-upload them.",
          ).replaceAll("{{count}}", String(cleared)),
        );
      } else {
        alertify.success(label(store, "save_success", "Saved."));
      }
      return true;
    } catch {
      alertify.error(somethingWentWrong);
      return false;
    }
  });
}

/** Deletes the design; answers whether it went (the caller leaves for the list only then). */
export async function deleteDesign(store: DesignerStoreLike): Promise<boolean> {
  const id = designIdOf(store.getState().document_design);
  return withBusy(async () => {
    try {
      const response = await apiFetch(designPath(id), {
        method: "DELETE",
        headers: { Accept: "application/json", "X-Requested-With": "XMLHttpRequest" },
      });
      if (!response.ok) throw await readApiError(response);
      return true;
    } catch (error) {
      alertify.error(error instanceof Error && error.message ? error.message : somethingWentWrong);
      return false;
    }
  });
}

/** Replaces the open design's layout with another design's (the settings bags stay). */
export async function switchLayout(store: DesignerStoreLike, layoutId: string | number): Promise<boolean> {
  return withBusy(async () => {
    try {
      const response = await apiFetch(designPath(layoutId), {
        headers: { Accept: "application/json", "X-Requested-With": "XMLHttpRequest" },
      });
      const answer: unknown = await response.json().catch(() => null);
      const found = isObject(answer) && isObject(answer.data) ? answer.data : answer;
      if (!response.ok || !isObject(found) || found.id == null) {
        const message = isObject(answer) && typeof answer.msg === "string" ? answer.msg : "";
        alertify.error(message || "Layout not found");
        return false;
      }
      const design = structuredClone(found) as DesignRecord;
      normalizeDesignBags({ design });
      design.template.columns = columnsOfTemplate(design.template) ?? [];
      store.dispatch({ type: "UPDATE_DOCUMENT_DESIGN_TEMPLATE", design });
      return true;
    } catch {
      alertify.error(somethingWentWrong);
      return false;
    }
  });
}
