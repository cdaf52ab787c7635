import { useCallback, useRef, useState } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { useToast } from "../../foundation/ui/ToastProvider";
import { registerSettings } from "../protocol/registerSettings";
import type { PosBootstrap } from "../protocol/tillSchemas";
import { NetworkPrinterDialog } from "./NetworkPrinterDialog";
import { PosPrintArea, type PrintRequest } from "./PosPrintArea";
import { printerMessages, printerReason, PrinterError } from "./printerError";
import { openCashDrawer, printSlip, printTarget } from "./printFlow";
import { charactersPerLine, connectPrinter, printBytes, storeNetworkPrinter } from "./printJobs";
import { connectedTestPrint } from "./testPrints";

/** The till's printing: receipts and reports, the cash drawer and connecting the printer. */
export function usePosPrinting(bootstrap: PosBootstrap | null) {
  const toast = useToast();
  const area = useRef<HTMLDivElement>(null);
  const [request, setRequest] = useState<PrintRequest | null>(null);
  const [networkDialog, setNetworkDialog] = useState(false);
  const settings = registerSettings(bootstrap);
  const columns = charactersPerLine(settings.printerColumns);
  const showError = useCallback((message: string) => void toast.error(message), [toast]);

  const printed = useRef(Promise.resolve());
  const lastId = useRef(0);
  const waiting = useRef(new Map<number, () => void>());
  const mounted = bootstrap !== null;

  /**
   * Prints one request after the other. Each slip is read only once the print area shows that
   * very request (its id), however long the page takes to draw it.
   */
  const print = useCallback(
    (next: PrintRequest) => {
      const job = printed.current.then(
        () =>
          new Promise<void>((resolve) => {
            const id = (lastId.current += 1);
            const send = () => {
              waiting.current.delete(id);
              const slip = area.current?.querySelector(`[data-print-id="${id}"] .pos-slip`) ?? null;
              void printSlip(slip, settings, {
                printBytes,
                browserPrint: () => window.print(),
                showError,
                columns,
              }).then(resolve);
            };
            if (!mounted) {
              send();
              return;
            }
            waiting.current.set(id, send);
            setRequest({ ...next, id });
          }),
      );
      printed.current = job;
      return job;
    },
    [columns, mounted, settings, showError],
  );

  const onRendered = useCallback((id: number) => waiting.current.get(id)?.(), []);

  const openDrawer = useCallback(
    () => openCashDrawer(settings, { printBytes, showError }),
    [settings, showError],
  );

  const connectReceiptPrinter = useCallback(async () => {
    const target = printTarget(settings);
    if (!target) return;
    if (target.connection === "network") {
      setNetworkDialog(true);
      return;
    }
    try {
      await connectPrinter(target);
      await printBytes(target, connectedTestPrint(bootstrap?.register.name ?? "", columns));
      toast.success(translate("pos.printer.connected", printerMessages.connected));
    } catch (error) {
      if (error instanceof PrinterError && error.code === "not-chosen") return;
      showError(
        translate("pos.printer.not_connected", "The receipt printer could not be connected: {{reason}}", {
          reason: printerReason(error),
        }),
      );
    }
  }, [bootstrap, columns, settings, showError, toast]);

  const elements = bootstrap ? (
    <>
      <PosPrintArea ref={area} request={request} bootstrap={bootstrap} onRendered={onRendered} />
      {networkDialog ? (
        <NetworkPrinterDialog
          registerName={bootstrap.register.name}
          registerColumns={settings.printerColumns}
          onCancel={() => setNetworkDialog(false)}
          onUse={(printer) => {
            setNetworkDialog(false);
            void storeNetworkPrinter(printer).then(() =>
              toast.success(translate("pos.printer.connected", printerMessages.connected)),
            );
          }}
        />
      ) : null}
    </>
  ) : null;

  return { elements, print, openDrawer, connectReceiptPrinter };
}
