import { useTranslation } from "react-i18next";
import { FormField } from "../../foundation/ui/FormField";
import { FormSection } from "../../foundation/ui/FormSection";
import { Checkbox } from "../../foundation/ui/Switch";
import { NativeSelect } from "../../foundation/ui/NativeSelect";
import { printerWidths } from "../printing/printerProfiles";
import { NetworkPrinterBlock } from "./NetworkPrinterBlock";
import { SettingSwitch } from "./SettingSwitch";
import { isOn, textOf, type SectionProps } from "./settingsFields";

const printerSpeeds = [9600, 19200, 38400, 57600, 115200];

export type ReceiptSectionProps = SectionProps & { registerName: string };

/** The receipt's text, the receipt printer and drawer, and what each receipt does. */
export function ReceiptSection({ form, set, registerName }: ReceiptSectionProps) {
  const { t } = useTranslation();
  const printer = textOf(form, "receiptPrinter") || "browser";
  const columns = typeof form.printerColumns === "number" ? form.printerColumns : 48;
  const printers = [
    {
      value: "browser",
      label: t("pos.settings.printer_browser", "Through the print dialog"),
      hint: t(
        "pos.settings.printer_browser_hint",
        "Any printer the computer has, through its own driver. The browser shows its print dialog for every receipt.",
      ),
    },
    {
      value: "usb",
      label: t("pos.settings.printer_usb", "Straight to a USB receipt printer"),
      hint: t(
        "pos.settings.printer_usb_hint",
        "Any ESC/POS printer (Epson, Star, Bixolon and most 58/80 mm printers), with no dialog — Chrome or Edge only. Connect it once from the POS menu. On Windows the printer must not use its Windows driver: switch it to COM mode and choose serial instead, or install WinUSB.",
      ),
    },
    {
      value: "serial",
      label: t("pos.settings.printer_serial", "Straight to a serial receipt printer (or USB in COM mode)"),
      hint: t(
        "pos.settings.printer_serial_hint",
        "An ESC/POS printer on a serial port, or a USB printer set to its virtual COM port — Chrome or Edge only. Connect it once from the POS menu.",
      ),
    },
    {
      value: "network",
      label: t("pos.settings.printer_network", "Straight to a network receipt printer (desktop app)"),
      hint: t(
        "pos.settings.printer_network_hint",
        "An ESC/POS printer on the shop's network (port 9100), with no driver — the POS must run in the desktop app, because a browser cannot reach the network. Choose it once from the POS menu, or below when this page is open in the desktop app on the POS's computer: the app finds the printers, asks the one you pick what it is to propose the paper width, and prints a test.",
      ),
    },
  ];

  const choosePrinter = (value: string) => {
    set("receiptPrinter", value);
    if (value === "browser") set("cashDrawer", false);
  };

  return (
    <>
      <FormSection title={t("pos.settings.text", "Text")}>
        <FormField
          label={t("pos.settings.receipt_header", "Receipt header")}
          help={t(
            "pos.settings.receipt_header_help",
            "Printed under your company name — your address and phone, for example.",
          )}
        >
          <textarea
            className="form-control"
            rows={3}
            value={textOf(form, "receiptHeader")}
            onChange={(event) => set("receiptHeader", event.target.value)}
          />
        </FormField>
        <FormField label={t("pos.settings.receipt_footer", "Receipt footer")}>
          <textarea
            className="form-control"
            rows={3}
            placeholder={t("pos.settings.receipt_footer_placeholder", "Thank you for your visit!")}
            value={textOf(form, "receiptFooter")}
            onChange={(event) => set("receiptFooter", event.target.value)}
          />
        </FormField>
      </FormSection>

      <FormSection title={t("pos.settings.printer_and_drawer", "Receipt printer and cash drawer")}>
        <fieldset className="mb-3">
          <legend className="form-label fs-6">{t("pos.settings.pos_prints", "The POS prints")}</legend>
          {printers.map((option) => (
            <div key={option.value} className="mb-2">
              <Checkbox
                type="radio"
                name="receiptPrinter"
                label={option.label}
                checked={printer === option.value}
                onChange={() => choosePrinter(option.value)}
              />
              <small className="form-text text-muted d-block ps-4">{option.hint}</small>
            </div>
          ))}
        </fieldset>
        {printer !== "browser" && (
          <>
            <FormField label={t("pos.printer.width", "Paper width")}>
              <NativeSelect
                clearable={false}
                value={String(columns)}
                onChange={(value) => set("printerColumns", Number(value))}
                options={printerWidths.map((width) => ({
                  value: String(width.columns),
                  label:
                    width.columns === 32
                      ? t("pos.printer.width_58", "58 mm (32 characters)")
                      : t("pos.printer.width_80", "80 mm ({{count}} characters)", { count: width.columns }),
                }))}
              />
            </FormField>
            {printer === "network" && (
              <FormSection title={t("pos.settings.printer_on_computer", "Printer on this computer")}>
                <NetworkPrinterBlock registerName={registerName} paperColumns={columns} />
              </FormSection>
            )}
            {printer === "serial" && (
              <FormField
                label={t("pos.settings.baud", "Speed (baud)")}
                help={t(
                  "pos.settings.printer_baud_help",
                  "On the printer's self-test page — hold the feed button while switching it on.",
                )}
              >
                <NativeSelect
                  clearable={false}
                  value={textOf(form, "printerBaudRate") || "9600"}
                  onChange={(value) => set("printerBaudRate", Number(value))}
                  options={printerSpeeds.map((speed) => ({ value: String(speed), label: String(speed) }))}
                />
              </FormField>
            )}
            <SettingSwitch
              label={t("pos.settings.cash_drawer", "Open the cash drawer when cash changes hands")}
              help={t(
                "pos.settings.cash_drawer_help",
                "A drawer plugged into the printer's drawer port opens on a cash sale, a cash refund and a cash in or out. The POS never opens it for nothing — a drawer opened without a sale is the key's job.",
              )}
              checked={isOn(form, "cashDrawer")}
              onChange={(on) => set("cashDrawer", on)}
            />
          </>
        )}
      </FormSection>

      <FormSection title={t("pos.settings.printing_and_email", "Printing and e-mail")}>
        <SettingSwitch
          label={t("pos.setting.autoPrint", "Print every receipt automatically")}
          checked={isOn(form, "autoPrint")}
          onChange={(on) => set("autoPrint", on)}
        />
        <SettingSwitch
          label={t("pos.setting.showTaxBreakdown", "Show tax per rate on the receipt")}
          checked={isOn(form, "showTaxBreakdown")}
          onChange={(on) => set("showTaxBreakdown", on)}
        />
        <SettingSwitch
          label={t("pos.setting.emailReceipts", "Offer to e-mail the receipt")}
          help={t(
            "pos.settings.email_receipts_help",
            "Sent from your company's address when the receipt reaches the server. The address is kept on the receipt only, not added to your customers.",
          )}
          checked={isOn(form, "emailReceipts")}
          onChange={(on) => set("emailReceipts", on)}
        />
        <SettingSwitch
          label={t("pos.setting.invoiceQr", "Print a code to get the invoice")}
          help={t(
            "pos.settings.invoice_qr_help",
            "A QR code on each sale’s receipt. The customer scans it, types their company details and gets the invoice — until the register is closed for the day. Each request makes a new customer, so check for duplicates now and then.",
          )}
          checked={isOn(form, "invoiceQr")}
          onChange={(on) => set("invoiceQr", on)}
        />
      </FormSection>
    </>
  );
}
