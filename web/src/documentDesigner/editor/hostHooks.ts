/** The page-wide hooks the designer calls for notices and for the busy veil; the editor page installs them. */
export type NoticeTone = "success" | "danger" | "warning";

export type DesignerHostHooks = {
  notice: (tone: NoticeTone, text: string) => void;
  addLoading: () => void;
  removeLoading: () => void;
};

let installed: DesignerHostHooks | null = null;

/** Installs the hooks; answers the function that removes them again. */
export function installDesignerHostHooks(hooks: DesignerHostHooks): () => void {
  installed = hooks;
  return () => {
    if (installed === hooks) installed = null;
  };
}

export function designerHostHooksInstalled(): boolean {
  return installed !== null;
}

/** Notices of the designer; each call is skipped when no page has installed the hooks. */
export const alertify = {
  success: (text: string) => installed?.notice("success", text),
  error: (text: string) => installed?.notice("danger", text),
  warning: (text: string) => installed?.notice("warning", text),
};

/** The busy counter of the designer's page. */
export const loadingScreen = {
  addLoading: () => installed?.addLoading(),
  removeLoading: () => installed?.removeLoading(),
};

/** The time a notice of each tone stays shown. */
export const noticeDurationMs: Record<NoticeTone, number> = { success: 3000, danger: 5000, warning: 8000 };
