import { useState } from "react";
import { useTranslation } from "react-i18next";
import { isDesktopShell } from "../../foundation/desktop/shellDetection";
import { Button } from "../../foundation/ui/Button";
import { NetworkPrinterDialog } from "../printing/NetworkPrinterDialog";
import { storeNetworkPrinter } from "../printing/printJobs";
import { getPosPrinter, type PosPrinter } from "../till/tillDevice";

export type NetworkPrinterBlockProps = { registerName: string; paperColumns: number };

/** "Model (host)", or the host alone. */
export function printerText(printer: PosPrinter): string {
  const host = printer.host ?? "";
  return printer.model ? `${printer.model} (${host})` : host;
}

const storedNetworkPrinter = () => {
  const printer = getPosPrinter();
  return printer?.connection === "network" && printer.host ? printer : null;
};

/** This computer's network receipt printer: kept on the device, found and tested in the desktop app. */
export function NetworkPrinterBlock({ registerName, paperColumns }: NetworkPrinterBlockProps) {
  const { t } = useTranslation();
  const [printer, setPrinter] = useState(storedNetworkPrinter);
  const [choosing, setChoosing] = useState(false);
  const [connected, setConnected] = useState(false);

  if (!isDesktopShell()) {
    return (
      <p className="text-muted">
        {t(
          "pos.settings.printer_desktop_only",
          "Open this page in the desktop app to find and connect the printer from here — or connect it from the POS's menu in the desktop app.",
        )}
      </p>
    );
  }

  return (
    <div className="mb-3">
      <p className="mb-2">
        {printer
          ? t("pos.settings.prints_to", "This computer prints to {{printer}}", {
              printer: printerText(printer),
            })
          : t("pos.settings.no_network_printer", "No network printer connected on this computer yet.")}
      </p>
      {connected && (
        <div className="alert alert-success py-2" role="status">
          {t("pos.printer.connected", "The receipt printer is connected.")}
        </div>
      )}
      <Button variant="soft" onClick={() => setChoosing(true)}>
        {printer
          ? t("pos.settings.change_printer", "Change printer")
          : t("pos.settings.find_printer", "Find and connect a printer")}
      </Button>
      <p className="text-muted small mt-2 mb-0">
        {t(
          "pos.settings.printer_kept_here",
          "Kept on this computer, for the POS that runs on it. Another device connects its own printer from its POS menu.",
        )}
      </p>
      {choosing && (
        <NetworkPrinterDialog
          registerName={registerName}
          registerColumns={paperColumns}
          onCancel={() => setChoosing(false)}
          onUse={(chosen) => {
            setChoosing(false);
            void storeNetworkPrinter(chosen).then(() => {
              setPrinter(storedNetworkPrinter());
              setConnected(true);
            });
          }}
        />
      )}
    </div>
  );
}
