import { useEffect, useId, useState } from "react";
import { translate } from "../../foundation/i18n/i18n";
import { Alert } from "../../foundation/ui/Badge";
import { Button, classNames } from "../../foundation/ui/Button";
import { FormField } from "../../foundation/ui/FormField";
import { Input } from "../../foundation/ui/Input";
import { Modal } from "../../foundation/ui/Modal";
import type { PosPrinter } from "../till/tillDevice";
import {
  discoverNetworkPrinters,
  identifyNetworkPrinter,
  sendToNetworkPrinter,
  type DiscoveredPrinter,
} from "./printerCommands";
import { printerReason } from "./printerError";
import {
  identityText,
  parsePrinterAddress,
  printerProfile,
  printerWidths,
  RAW_PRINTER_PORT,
  type PrinterIdentity,
} from "./printerProfiles";
import { widthTestPrint } from "./testPrints";

export type NetworkPrinterDialogProps = {
  registerName: string;
  registerColumns: number;
  onUse: (printer: PosPrinter) => void;
  onCancel: () => void;
};

type Chosen = { host: string; port: number; name: string | null };

function printerLabel(printer: Chosen): string {
  const place = printer.port === RAW_PRINTER_PORT ? printer.host : `${printer.host}:${printer.port}`;
  return printer.name ? `${printer.name} — ${place}` : place;
}

/** Finds the receipt printers on the shop's network, tells what they are and prints a width test. */
export function NetworkPrinterDialog({
  registerName,
  registerColumns,
  onUse,
  onCancel,
}: NetworkPrinterDialogProps) {
  const [printers, setPrinters] = useState<DiscoveredPrinter[]>([]);
  const [looking, setLooking] = useState(true);
  const [lookRound, setLookRound] = useState(0);
  const [lookError, setLookError] = useState<string | null>(null);
  const [typed, setTyped] = useState("");
  const [chosen, setChosen] = useState<Chosen | null>(null);
  const [identity, setIdentity] = useState<PrinterIdentity | null>(null);
  const [identifyError, setIdentifyError] = useState<string | null>(null);
  const [identifying, setIdentifying] = useState(false);
  const [columns, setColumns] = useState(registerColumns);
  const [tested, setTested] = useState(false);
  const [testing, setTesting] = useState(false);
  const [testError, setTestError] = useState<string | null>(null);
  const widthId = useId();

  useEffect(() => {
    let current = true;
    discoverNetworkPrinters()
      .then((found) => {
        if (!current) return;
        setPrinters(found);
        setLookError(null);
      })
      .catch((error: unknown) => {
        if (!current) return;
        setPrinters([]);
        setLookError(printerReason(error));
      })
      .finally(() => {
        if (current) setLooking(false);
      });
    return () => {
      current = false;
    };
  }, [lookRound]);

  const lookAgain = () => {
    setLooking(true);
    setLookRound((round) => round + 1);
  };

  const choose = async (printer: Chosen) => {
    setChosen(printer);
    setIdentity(null);
    setIdentifyError(null);
    setTested(false);
    setTestError(null);
    setIdentifying(true);
    try {
      const found = await identifyNetworkPrinter(printer.host, printer.port);
      setIdentity(found);
      setColumns(printerProfile(found)?.columns ?? registerColumns);
    } catch (error) {
      setIdentifyError(printerReason(error));
      setColumns(registerColumns);
    } finally {
      setIdentifying(false);
    }
  };

  const printTest = async () => {
    if (!chosen) return;
    setTesting(true);
    setTestError(null);
    try {
      await sendToNetworkPrinter(chosen.host, chosen.port, widthTestPrint(registerName, columns));
      setTested(true);
    } catch (error) {
      setTestError(printerReason(error));
    } finally {
      setTesting(false);
    }
  };

  const use = () => {
    if (!chosen) return;
    const said = identityText(identity);
    onUse({
      connection: "network",
      usbVendorId: null,
      usbProductId: null,
      host: chosen.host,
      port: chosen.port,
      model: said || chosen.name || null,
      columns,
    });
  };

  const typedAddress = parsePrinterAddress(typed);
  const profile = printerProfile(identity);
  const said = identityText(identity);

  return (
    <Modal
      show
      onHide={onCancel}
      title={translate("pos.printer.title", "Network receipt printer")}
      footer={
        <>
          <Button variant="secondary" onClick={onCancel}>
            {translate("label.cancel", "Cancel")}
          </Button>
          <Button variant="secondary" disabled={!chosen} loading={testing} onClick={() => void printTest()}>
            {translate("pos.printer.test", "Print a test")}
          </Button>
          <Button disabled={!chosen || !tested} onClick={use}>
            {translate("pos.printer.use", "Use this printer")}
          </Button>
        </>
      }
    >
      <div className="d-flex align-items-center justify-content-between mb-2">
        <h3 className="h6 mb-0">{translate("pos.printer.found", "Printers on this network")}</h3>
        <Button variant="ghost" size="sm" disabled={looking} onClick={lookAgain}>
          {looking
            ? translate("pos.printer.looking", "Looking…")
            : translate("pos.printer.look_again", "Look again")}
        </Button>
      </div>
      {lookError ? <Alert tone="error">{lookError}</Alert> : null}
      {!looking && printers.length === 0 ? (
        <p className="small text-muted">
          {translate(
            "pos.printer.none",
            "No printer answered on port 9100. Check it is switched on and on the same network, or type its address (on its self-test page).",
          )}
        </p>
      ) : null}
      <div className="list-group mb-3">
        {printers.map((printer) => {
          const active = chosen?.host === printer.host && chosen.port === printer.port;
          return (
            <button
              key={`${printer.host}:${printer.port}`}
              type="button"
              aria-pressed={active}
              className={classNames("list-group-item list-group-item-action", active && "active")}
              onClick={() => void choose({ host: printer.host, port: printer.port, name: printer.name })}
            >
              {printerLabel(printer)}
            </button>
          );
        })}
      </div>
      <FormField
        label={translate("pos.printer.address", "Or its address")}
        help={translate(
          "pos.printer.address_hint",
          "Like 192.168.1.50 — printed on its self-test page (hold the feed button while switching it on).",
        )}
      >
        <Input
          value={typed}
          // eslint-disable-next-line no-restricted-syntax -- an IP address: a point-decimal keyboard, not a number
          inputMode="decimal"
          onChange={(event) => setTyped(event.target.value)}
          suffix={
            <Button
              variant="control"
              size="sm"
              disabled={!typedAddress}
              onClick={() => typedAddress && void choose({ ...typedAddress, name: null })}
            >
              {translate("pos.printer.try", "Try")}
            </Button>
          }
        />
      </FormField>
      {chosen && !identifying ? (
        <p className="small" data-testid="printer-identity">
          {identifyError ??
            (said
              ? translate("pos.printer.says", "It says it is: {{model}}", { model: said })
              : translate(
                  "pos.printer.silent",
                  "It did not say what it is — choose the paper width yourself.",
                ))}
          {profile
            ? ` ${translate("pos.printer.paper", "That is a {{paper}} printer.", { paper: profile.paper })}`
            : null}
        </p>
      ) : null}
      <div className="mb-3">
        <label className="form-label" htmlFor={widthId}>
          {translate("pos.printer.width", "Paper width")}
        </label>
        <select
          id={widthId}
          className="form-select"
          value={columns}
          onChange={(event) => {
            setColumns(Number(event.target.value));
            setTested(false);
          }}
        >
          {printerWidths.map((width) => (
            <option key={width.columns} value={width.columns}>
              {width.columns === 32
                ? translate("pos.printer.width_58", "58 mm (32 characters)")
                : translate("pos.printer.width_80", "80 mm ({{count}} characters)", { count: width.columns })}
            </option>
          ))}
        </select>
      </div>
      {testError ? <Alert tone="error">{testError}</Alert> : null}
      {tested ? (
        <Alert tone="success">
          {translate(
            "pos.printer.tested",
            "Does the dashed line reach both edges without wrapping? Then use this printer; if not, pick another width and test again.",
          )}
        </Alert>
      ) : null}
    </Modal>
  );
}
