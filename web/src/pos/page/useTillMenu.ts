import { useState } from "react";
import { useNavigate } from "@tanstack/react-router";
import { promptInstall, useInstallPrompt } from "../../foundation/frame/installPrompt";
import { useTheme } from "../../foundation/frame/displayModes";
import { usePermissions } from "../../foundation/frame/usePermissions";
import { translate } from "../../foundation/i18n/i18n";
import { adminPermission } from "../../foundation/navigation/visibility";
import { useToast } from "../../foundation/ui/ToastProvider";
import { DISPLAY_WINDOW_FEATURES, DISPLAY_WINDOW_NAME } from "../display/displayMessage";
import type { PosTill } from "../engine/usePosTill";
import { isTillHost } from "../till/till";
import type { TillDialog } from "./TillDialogs";
import type { TillMenuEntry } from "./TillMenu";

type TillMenuOptions = {
  till: PosTill;
  /** The register prints to a printer of its own, which the menu offers to connect. */
  printsDirectly: boolean;
  connectReceiptPrinter: () => unknown;
  onDialog: (dialog: TillDialog) => void;
  /** Called as the cashier signs out, before the session ends. */
  onSignOut: () => void;
};

/** The entries of the till's menu as the till stands: selling, signed in, installable. */
export function useTillMenu({
  till,
  printsDirectly,
  connectReceiptPrinter,
  onDialog,
  onSignOut,
}: TillMenuOptions): TillMenuEntry[] {
  const toast = useToast();
  const navigate = useNavigate();
  const theme = useTheme();
  const install = useInstallPrompt();
  const { can } = usePermissions();
  const [reloading, setReloading] = useState(false);
  const selling = till.phase === "selling";
  const signedIn = till.session !== null;

  return [
    ...(selling
      ? [
          {
            key: "return",
            label: translate("pos.menu.return", "Return goods"),
            run: () => onDialog({ kind: "return" }),
          },
          {
            key: "cash",
            label: translate("pos.menu.cash", "Cash in / out"),
            run: () => onDialog({ kind: "cash" }),
          },
          {
            key: "display",
            label: translate("pos.menu.display", "Customer display"),
            run: () => {
              window.open("/pos/display", DISPLAY_WINDOW_NAME, DISPLAY_WINDOW_FEATURES);
            },
          },
        ]
      : []),
    ...(printsDirectly
      ? [
          {
            key: "printer",
            label: translate("pos.menu.printer", "Connect the receipt printer"),
            run: () => connectReceiptPrinter(),
          },
        ]
      : []),
    {
      key: "reload",
      label: reloading
        ? translate("pos.menu.reloading", "Reloading…")
        : translate("pos.menu.reload", "Reload products and settings"),
      busy: reloading,
      keepOpen: true,
      run: async () => {
        setReloading(true);
        await till.reload();
        await till.sync.syncNow();
        setReloading(false);
      },
    },
    {
      key: "theme",
      label:
        theme.theme === "dark"
          ? translate("pos.menu.light", "Light mode")
          : translate("pos.menu.dark", "Dark mode"),
      run: theme.toggle,
    },
    ...(install === "prompt"
      ? [
          {
            key: "install",
            label: translate("pos.menu.install", "Install the POS"),
            run: () => promptInstall(),
          },
        ]
      : install === "ios"
        ? [
            {
              key: "install",
              label: translate("pos.menu.install", "Install the POS"),
              run: () =>
                toast.info(
                  translate(
                    "pos.menu.install_ios",
                    'On an iPad: tap Share, then "Add to Home Screen". The POS then opens full screen from its own icon.',
                  ),
                ),
            },
          ]
        : []),
    ...(!signedIn && can(adminPermission) && !isTillHost()
      ? [
          {
            key: "registers",
            label: translate("pos.menu.registers", "Back to the registers"),
            run: () => void navigate({ to: "/pos/registers" }),
          },
        ]
      : []),
    ...(signedIn
      ? [
          {
            key: "signout",
            label: translate("pos.menu.sign_out", "Sign out"),
            run: async () => {
              onSignOut();
              await till.signOut();
            },
          },
        ]
      : []),
    ...(selling
      ? [
          {
            key: "close",
            label: translate("pos.menu.close", "Close the register"),
            danger: true,
            run: () => onDialog({ kind: "close" }),
          },
        ]
      : []),
  ];
}
