import { marketingUrl } from "../../brands/brand";
import { translate } from "../i18n/i18n";
import type { ToastApi } from "../ui/ToastProvider";
import type { Confirm } from "../ui/ConfirmProvider";
import type { InstallProgress } from "./installProgress";
import { setAvailableUpdate } from "./updateStore";
import type { Update } from "./updates";

/** What the update overlay shows: undefined for no overlay, else the install progress. */
export type UpdateOverlayState = InstallProgress | undefined;

export type UpdateRunDependencies = {
  check: () => Promise<Update | null>;
  appVersion: () => Promise<string | null>;
  toast: () => ToastApi;
  confirm: () => Confirm;
  setOverlay: (state: UpdateOverlayState) => void;
  /** In title-bar mode the title bar's Update button announces a found update instead of a toast. */
  titleBarMode: boolean;
  /** Versions already announced by a toast during this page's life. */
  announced: Set<string>;
};

export type UpdateRunner = {
  /** One run; a request while another run is pending is dropped, not queued. */
  run: (manual: boolean, confirmed?: boolean) => Promise<void>;
};

function marketingDomain(): string {
  try {
    return new URL(marketingUrl).hostname;
  } catch {
    return marketingUrl;
  }
}

/** The pages' shared record of versions already announced. */
export const announcedUpdates = new Set<string>();

export function createUpdateRunner(deps: UpdateRunDependencies): UpdateRunner {
  let running = false;

  async function confirmInstall(update: Update): Promise<boolean> {
    return deps.confirm()({
      title: translate("label.desktop_update_available_title", "Kestrane {{version}} is available", {
        version: update.version,
      }),
      body: (
        <>
          <p>
            {translate(
              "label.desktop_update_available_body",
              "You have version {{current}}. Kestrane will close and reopen to finish the update — save anything you are working on first.",
              { current: update.currentVersion },
            )}
          </p>
          {update.notes !== null && (
            <p className="small text-muted mb-0" style={{ whiteSpace: "pre-line" }}>
              {update.notes}
            </p>
          )}
        </>
      ),
      confirmLabel: translate("label.desktop_update_install", "Update and restart"),
      cancelLabel: translate("label.desktop_update_later", "Later"),
    });
  }

  async function run(manual: boolean, confirmed = false): Promise<void> {
    if (running) return;
    running = true;
    try {
      let update: Update | null;
      try {
        update = await deps.check();
      } catch {
        if (manual) {
          deps
            .toast()
            .error(
              translate(
                "label.desktop_update_check_failed",
                "Could not check for updates. Check your internet connection and try again.",
              ),
            );
        }
        return;
      }

      if (update === null) {
        setAvailableUpdate(null);
        if (manual) {
          const version = await deps.appVersion();
          deps.toast().success(
            translate("label.desktop_up_to_date", "You have the latest version of Kestrane ({{version}}).", {
              version: version ?? "—",
            }),
          );
        }
        return;
      }

      setAvailableUpdate(update.version);

      if (!manual) {
        await update.dismiss().catch(() => {});
        if (deps.titleBarMode || deps.announced.has(update.version)) return;
        deps.announced.add(update.version);
        deps.toast().info(
          translate("label.desktop_update_ready", "Kestrane {{version}} is available.", {
            version: update.version,
          }),
          {
            duration: 0,
            action: {
              label: translate("label.desktop_update_now", "Update now"),
              onClick: () => void run(true),
            },
          },
        );
        return;
      }

      if (!confirmed && !(await confirmInstall(update))) {
        await update.dismiss().catch(() => {});
        return;
      }

      deps.setOverlay(null);
      try {
        await update.install((progress) => deps.setOverlay(progress));
      } catch {
        deps.setOverlay(undefined);
        deps
          .toast()
          .error(
            translate(
              "label.desktop_update_install_failed",
              `The update could not be installed. Please try again, or download it from ${marketingDomain()}.`,
            ),
          );
      }
    } finally {
      running = false;
    }
  }

  return { run };
}
