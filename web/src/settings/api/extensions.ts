import { useQueryClient } from "@tanstack/react-query";
import { flushSync } from "react-dom";
import { readApiError } from "../../foundation/api/apiError";
import { sendJson } from "../../foundation/api/json";
import { translate } from "../../foundation/i18n/i18n";
import { extensionsQueryKey, sortExtensions, type Extension } from "../../foundation/ui/useExtensions";
import { toggleExtensionPath } from "../model/extensionCards";

type TransitionDocument = Document & { startViewTransition?: (update: () => void) => unknown };

/** Runs a change of the page inside a view transition when the browser offers one. */
function inViewTransition(update: () => void): void {
  const start = (document as TransitionDocument).startViewTransition;
  if (typeof start === "function") start.call(document, () => flushSync(update));
  else update();
}

async function sendToggle(extension: Extension, state: boolean): Promise<void> {
  const response = await sendJson("POST", toggleExtensionPath(extension.integrationType, extension.id), {
    state,
  });
  const body: unknown = await response
    .clone()
    .json()
    .catch(() => null);
  const error = body !== null && typeof body === "object" ? (body as { error?: unknown }).error : undefined;
  if (!response.ok || (typeof error === "string" && error !== "")) {
    if (typeof error === "string" && error !== "") throw new Error(error);
    throw await readApiError(response, translate("label.toggle_failed", "Toggle failed"));
  }
}

/**
 * Switches an extension: the cached list takes the new state at once (so modules and menus follow),
 * goes back on failure, and is fetched again in every case. Resolves to the failure's message, or null.
 */
export function useToggleExtension() {
  const queryClient = useQueryClient();
  return async (extension: Extension, state: boolean): Promise<string | null> => {
    const previous = queryClient.getQueryData<Extension[]>(extensionsQueryKey);
    await queryClient.cancelQueries({ queryKey: extensionsQueryKey });
    inViewTransition(() =>
      queryClient.setQueryData<Extension[]>(extensionsQueryKey, (list) =>
        list
          ? sortExtensions(
              list.map((entry) =>
                entry.integrationType === extension.integrationType ? { ...entry, isActive: state } : entry,
              ),
            )
          : list,
      ),
    );
    try {
      await sendToggle(extension, state);
      return null;
    } catch (error) {
      inViewTransition(() => queryClient.setQueryData(extensionsQueryKey, previous));
      return (error instanceof Error && error.message) || translate("label.toggle_failed", "Toggle failed");
    } finally {
      await queryClient.invalidateQueries({ queryKey: extensionsQueryKey });
    }
  };
}
