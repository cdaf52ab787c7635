import { translate } from "../../foundation/i18n/i18n";
import { linkScriptAddress, pendingLinkKey, type PendingLink } from "../model/pendingLink";

type LinkError = { display_message?: string | null; error_message?: string | null } | null;
type LinkHandler = { open: () => void; destroy: () => void };
type LinkFactory = {
  create: (config: {
    token: string;
    receivedRedirectUri?: string;
    onSuccess: (
      publicToken: string,
      metadata: { institution?: { name?: string | null } | null } | null,
    ) => void;
    onExit: (error: LinkError) => void;
  }) => LinkHandler;
};
type LinkWindow = Window & { Plaid?: LinkFactory };

/** A bank connection the user finished in the provider's dialog. */
export type LinkResult = { publicToken: string; institutionName: string | null };

/** The provider's script address, a build setting; never taken from an answer. */
const configuredAddress = linkScriptAddress(import.meta.env.VITE_PLAID_LINK_SCRIPT_URL);

let loading: Promise<LinkFactory> | null = null;

const notLoaded = () => new Error(translate("message.plaid_link_not_loaded", "Plaid Link did not load."));

/**
 * Loads the provider's script once per page life. A failed load is forgotten, so the next
 * connect tries again; the script runs inside the app's own page, so only the configured
 * address is ever loaded.
 */
export function loadLinkScript(address: string | null = configuredAddress): Promise<LinkFactory> {
  const existing = (window as LinkWindow).Plaid;
  if (existing && typeof existing.create === "function") return Promise.resolve(existing);
  if (loading !== null) return loading;
  if (address === null) return Promise.reject(notLoaded());
  const attempt = new Promise<LinkFactory>((resolve, reject) => {
    const script = document.createElement("script");
    script.src = address;
    script.async = true;
    script.dataset.bankLink = "true";
    const forget = () => {
      script.remove();
      loading = null;
    };
    script.onload = () => {
      const factory = (window as LinkWindow).Plaid;
      if (factory && typeof factory.create === "function") {
        resolve(factory);
      } else {
        forget();
        reject(notLoaded());
      }
    };
    script.onerror = () => {
      forget();
      reject(
        new Error(
          translate(
            "message.plaid_link_load_failed",
            "Plaid Link could not be loaded. Check your connection, or an ad blocker.",
          ),
        ),
      );
    };
    document.head.appendChild(script);
  });
  loading = attempt;
  return attempt;
}

/**
 * Runs the provider's dialog for a pending link: stores it for the return from a bank's own
 * website, opens the dialog and answers the public token, or null when the user closed it.
 * `receivedRedirectUri` is given only when finishing after the bank's website.
 */
export async function runLinkDialog(
  pending: PendingLink,
  receivedRedirectUri?: string,
): Promise<LinkResult | null> {
  const factory = await loadLinkScript();
  window.sessionStorage.setItem(pendingLinkKey, JSON.stringify(pending));
  return new Promise((resolve, reject) => {
    let handler: LinkHandler | null = null;
    const finish = () => {
      handler?.destroy();
      window.sessionStorage.removeItem(pendingLinkKey);
    };
    handler = factory.create({
      token: pending.linkToken,
      ...(receivedRedirectUri === undefined ? {} : { receivedRedirectUri }),
      onSuccess: (publicToken, metadata) => {
        finish();
        resolve({ publicToken, institutionName: metadata?.institution?.name ?? null });
      },
      onExit: (error) => {
        finish();
        if (error === null || error === undefined) {
          resolve(null);
          return;
        }
        reject(
          new Error(
            error.display_message ||
              error.error_message ||
              translate("message.bank_connection_not_finished", "The bank connection did not finish."),
          ),
        );
      },
    });
    handler.open();
  });
}

/** Forgets a loaded or loading script; for tests. */
export function forgetLinkScript(): void {
  loading = null;
  delete (window as LinkWindow).Plaid;
}
