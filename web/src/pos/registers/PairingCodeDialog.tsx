import { useTranslation } from "react-i18next";
import { formatTime } from "../../foundation/format/dateFormat";
import { Button } from "../../foundation/ui/Button";
import { Modal } from "../../foundation/ui/Modal";
import type { PairingCode } from "../api/registers";

export type PairingCodeDialogProps = {
  registerName: string;
  pairing: PairingCode;
  /** The separate till address; empty when the till runs in this app. */
  tillBase: string;
  onClose: () => void;
};

const withoutScheme = (address: string) => address.replace(/^[a-z][a-z0-9+.-]*:\/\//i, "");

/** Shows a one-time pairing code once, with where to type it. */
export function PairingCodeDialog({ registerName, pairing, tillBase, onClose }: PairingCodeDialogProps) {
  const { t } = useTranslation();
  const expires =
    pairing.expiresOn !== null && !Number.isNaN(Date.parse(pairing.expiresOn)) ? pairing.expiresOn : null;
  return (
    <Modal
      show
      onHide={onClose}
      title={t("pos.registers.pair_title", "Pair a device to {{name}}", { name: registerName })}
      footer={<Button onClick={onClose}>{t("label.close", "Close")}</Button>}
    >
      {tillBase !== "" ? (
        <p>
          {t("pos.registers.on_device_open", "On the device, open")}{" "}
          <a href={tillBase} target="_blank" rel="noopener noreferrer">
            {withoutScheme(tillBase)}
          </a>{" "}
          {t("pos.registers.type_code", "and type this code:")}
        </p>
      ) : (
        <p>
          {t(
            "pos.registers.on_device_open_app",
            "On the device, open the POS page of this app and type this code:",
          )}
        </p>
      )}
      <p className="pos-pairing-code text-center" data-testid="pairing-code">
        {pairing.code}
      </p>
      <p className="text-muted small mb-0">
        {expires !== null
          ? t(
              "pos.registers.code_expiry",
              "It works once, until {{time}}. It is not shown again — close this and issue a new one if you need it.",
              { time: formatTime(expires) },
            )
          : t("pos.registers.code_once", "It works once and is not shown again.")}
      </p>
    </Modal>
  );
}
