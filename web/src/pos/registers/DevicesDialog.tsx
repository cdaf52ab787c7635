import { useQuery } from "@tanstack/react-query";
import { useTranslation } from "react-i18next";
import { formatDate, formatDateTime } from "../../foundation/format/dateFormat";
import { Button } from "../../foundation/ui/Button";
import { useConfirm } from "../../foundation/ui/ConfirmProvider";
import { Modal } from "../../foundation/ui/Modal";
import { useFlash } from "../../foundation/ui/ToastProvider";
import { devicesQuery, useRevokeDevice, type RegisterDevice } from "../api/registers";

export type DevicesDialogProps = {
  registerId: string;
  registerName: string;
  /** The separate till address; empty when the till runs in this app. */
  tillBase: string;
  onClose: () => void;
};

/** The devices paired to a register and the codes waiting for one, with revoke and cancel. */
export function DevicesDialog({ registerId, registerName, tillBase, onClose }: DevicesDialogProps) {
  const { t } = useTranslation();
  const flash = useFlash();
  const confirm = useConfirm();
  const devices = useQuery(devicesQuery(registerId));
  const revoke = useRevokeDevice(registerId);

  const revokeNow = (device: RegisterDevice) =>
    revoke.mutate(device.id, {
      onSuccess: () => flash.success("pos_device_revoked", "Device revoked. It can no longer sell."),
      onError: (error) => flash.toast.error(error.message),
    });

  const askRevoke = async (device: RegisterDevice) => {
    const yes = await confirm({
      title: t("pos.devices.revoke_question", "Revoke this device?"),
      body: t(
        "pos.devices.revoke_body",
        "It stops selling at once, and anyone signed in on it is signed out. Receipts it has not sent yet stay on that device and can no longer be sent — check it shows nothing unsent first.",
      ),
      confirmLabel: t("pos.devices.revoke", "Revoke"),
      tone: "danger",
    });
    if (yes) revokeNow(device);
  };

  const action = (device: RegisterDevice) => {
    if (device.revokedOn !== null)
      return (
        <span className="text-muted small">
          {t("pos.devices.revoked_on", "Revoked {{date}}", { date: formatDate(device.revokedOn) })}
        </span>
      );
    if (device.pending)
      return (
        <Button size="sm" variant="soft" disabled={revoke.isPending} onClick={() => revokeNow(device)}>
          {t("pos.devices.cancel_code", "Cancel the code")}
        </Button>
      );
    return (
      <Button size="sm" variant="ghost" className="text-danger" onClick={() => void askRevoke(device)}>
        {t("pos.devices.revoke", "Revoke")}
      </Button>
    );
  };

  return (
    <Modal
      show
      onHide={onClose}
      title={t("pos.devices.title", "Devices on {{name}}", { name: registerName })}
      footer={<Button onClick={onClose}>{t("label.close", "Close")}</Button>}
    >
      {devices.isLoading && <p className="text-muted">{t("label.loading", "Loading…")}</p>}
      {devices.isError && (
        <div className="alert alert-danger" role="alert">
          {devices.error.message}
        </div>
      )}
      {devices.isSuccess && devices.data.length === 0 && (
        <p className="text-muted mb-0">
          {tillBase !== ""
            ? t("pos.devices.none_till", 'No device is paired yet. Choose "Pair a device".')
            : t(
                "pos.devices.none",
                'No device is paired yet. "Open the POS" pairs this one; "Pair a device" pairs another.',
              )}
        </p>
      )}
      {devices.isSuccess && devices.data.length > 0 && (
        <ul className="list-group">
          {devices.data.map((device) => (
            <li key={device.id} className="list-group-item d-flex align-items-center gap-3">
              <div className="me-auto min-w-0">
                <div className="fw-medium">
                  {device.label ?? `#${device.deviceNumber}`}{" "}
                  <span className="text-muted small">#{device.deviceNumber}</span>
                </div>
                <div className="text-muted small">
                  {device.pending
                    ? t("pos.devices.waiting", "Waiting for a device to type its code (until {{date}})", {
                        date: formatDateTime(device.pairingCodeExpiresOn),
                      })
                    : `${t("pos.devices.last_seen", "Last seen")} ${device.lastSeenOn === null ? "—" : formatDateTime(device.lastSeenOn)}`}
                </div>
              </div>
              {action(device)}
            </li>
          ))}
        </ul>
      )}
    </Modal>
  );
}
