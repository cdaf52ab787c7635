import { Link } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { formatCurrency } from "../../foundation/format/numberFormat";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { Badge } from "../../foundation/ui/Badge";
import { Button } from "../../foundation/ui/Button";
import { RowActionsMenu } from "../../foundation/ui/RowActionsMenu";
import { Tooltip } from "../../foundation/ui/Tooltip";
import type { PosRegisterRow } from "../api/registers";
import { kindLabel } from "../model/registerKinds";
import { cashierInitials, registerStatus } from "../model/registerStatus";

export type RegisterCardProps = {
  register: PosRegisterRow;
  opening: boolean;
  onOpen: () => void;
  onDevices: () => void;
  onPair: () => void;
  onRename: () => void;
  onArchive: () => void;
};

/** One register: its status, the open shift's facts, its devices and what can be done with it. */
export function RegisterCard({
  register,
  opening,
  onOpen,
  onDevices,
  onPair,
  onRename,
  onArchive,
}: RegisterCardProps) {
  const { t } = useTranslation();
  const status = registerStatus(register.openShift);
  const shift = register.openShift;
  const currency = shift?.currency ?? "EUR";
  const money = (amount: number | null) => (amount === null ? "—" : formatCurrency(amount, currency));
  const configure = t("pos.registers.configure", "Configure");
  const manage = t("pos.registers.manage", "Manage");

  return (
    <article className="card h-100 pos-register-card" aria-label={register.name}>
      <div className="card-body d-flex flex-column gap-2">
        <div className="d-flex align-items-start gap-2">
          <div className="me-auto min-w-0">
            <h2 className="h5 mb-1">
              <Link to="/pos/settings/$registerId" params={{ registerId: register.id }}>
                {register.name}
              </Link>
            </h2>
            <div className="text-muted small">
              <span className="me-2">{register.code}</span>
              {register.kind !== null && <span>{kindLabel(register.kind)}</span>}
            </div>
          </div>
          {status === "toClose" && (
            <Badge tone="error" className="text-nowrap">
              {t("pos.registers.to_close", "To close")}
            </Badge>
          )}
          {status === "selling" && (
            <Badge tone="success" className="text-nowrap">
              {t("pos.registers.selling_now", "Selling now")}
            </Badge>
          )}
          {status === "closed" && <Badge>{t("pos.registers.closed", "Closed")}</Badge>}
          <RowActionsMenu
            label={t("pos.registers.more_actions", "More actions")}
            actions={[
              {
                key: "settings",
                group: configure,
                icon: "fa-sliders",
                label: t("label.settings", "Settings"),
                to: "/pos/settings/$registerId",
                params: { registerId: register.id },
              },
              {
                key: "devices",
                group: configure,
                icon: "fa-tablet-screen-button",
                label: t("pos.registers.devices", "Devices"),
                onClick: onDevices,
              },
              {
                key: "pair",
                group: configure,
                icon: "fa-link",
                label: t("pos.registers.pair_device", "Pair a device"),
                onClick: onPair,
              },
              {
                key: "rename",
                group: manage,
                icon: "fa-pen",
                label: t("pos.registers.rename", "Rename"),
                onClick: onRename,
              },
              {
                key: "archive",
                group: manage,
                icon: "fa-box-archive",
                label: t("pos.registers.archive", "Archive"),
                danger: true,
                onClick: onArchive,
              },
            ]}
          />
        </div>

        {shift !== null && (
          <dl className="pos-register-card__facts mb-0">
            <dt>{t("pos.registers.opened", "Opened")}</dt>
            <dd>{shift.openedOn === null ? "—" : formatDateTime(shift.openedOn)}</dd>
            <dt>{t("pos.registers.opening_cash", "Opening cash")}</dt>
            <dd>{money(shift.openingFloat)}</dd>
            <dt>{t("pos.registers.sales_so_far", "Sales so far")}</dt>
            <dd>
              {money(shift.total)}{" "}
              <span className="text-muted">
                {shift.receipts === 1
                  ? t("pos.registers.one_receipt", "(1 receipt)")
                  : t("pos.registers.receipts", "({{count}} receipts)", { count: shift.receipts })}
              </span>
            </dd>
          </dl>
        )}
        {shift !== null && (
          <div className="d-flex align-items-center gap-1 flex-wrap">
            {shift.signedIn.length === 0 ? (
              <span className="text-muted small">
                {t("pos.registers.nobody_signed_in", "Nobody signed in")}
              </span>
            ) : (
              shift.signedIn.map((name) => (
                <Tooltip key={name} label={name}>
                  <span className="pos-register-card__initials" aria-label={name} role="img">
                    {cashierInitials(name)}
                  </span>
                </Tooltip>
              ))
            )}
          </div>
        )}
        {status === "toClose" && (
          <p className="text-danger small mb-0">
            {t(
              "pos.registers.close_earlier_day",
              "Open since an earlier day. Close it on the POS: its sales reach the books only when it is closed.",
            )}
          </p>
        )}

        <div className="mt-auto d-flex align-items-center gap-2 flex-wrap pt-2">
          <Button variant="ghost" size="sm" onClick={onDevices}>
            <i className="fas fa-tablet-screen-button me-1" aria-hidden="true" />
            {register.deviceCount === 0
              ? t("pos.registers.no_device", "No device paired yet")
              : register.deviceCount === 1
                ? t("pos.registers.one_device", "1 paired device")
                : t("pos.registers.device_count", "{{count}} paired devices", {
                    count: register.deviceCount,
                  })}
          </Button>
          <Button className="ms-auto" onClick={onOpen} loading={opening} disabled={opening}>
            {register.hasOpenShift
              ? t("pos.registers.continue_selling", "Continue selling")
              : t("pos.registers.open_pos", "Open the POS")}
          </Button>
        </div>
      </div>
    </article>
  );
}
