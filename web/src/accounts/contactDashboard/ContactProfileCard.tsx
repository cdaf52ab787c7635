import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { formatDate } from "../../foundation/format/dateFormat";
import { Avatar } from "../../foundation/ui/Avatar";
import { Card } from "../../foundation/ui/Card";
import { QuickActionBar } from "../activities/QuickActionBar";
import type { ContactProfile } from "../api/contactDashboard";
import { wireToDate } from "../model/activityDates";
import type { ActivityKind } from "../model/activityKinds";
import { contactChannels, dashboardName } from "../model/contactDashboard";
import { mailtoHref } from "../../foundation/safety/links";

export type ContactProfileCardProps = {
  profile: ContactProfile;
  /** The latest activity date; undefined while the activities load. */
  lastContacted: string | null | undefined;
  canLog: boolean;
  onQuickAction: (kind: ActivityKind) => void;
};

/** Who the person is and how to reach them, with one-click logging. */
export function ContactProfileCard({
  profile,
  lastContacted,
  canLog,
  onQuickAction,
}: ContactProfileCardProps) {
  const { t } = useTranslation();
  const { contact, account } = profile;
  const name = dashboardName(contact, t("label.unnamed", "(unnamed)"));
  const dash = <span className="text-muted">—</span>;
  const last = lastContacted === undefined ? null : wireToDate(lastContacted);
  const rows: Array<[string, string, ReactNode]> = [
    ["fa-user-tie", t("label.contact_owner", "Contact owner"), profile.ownerName ?? dash],
    [
      "fa-clock-rotate-left",
      t("label.last_contacted", "Last contacted"),
      lastContacted === undefined ? (
        <span className="placeholder-glow">
          <span className="placeholder col-6" />
        </span>
      ) : last ? (
        formatDate(last)
      ) : (
        t("label.never", "Never")
      ),
    ],
    [
      "fa-envelope",
      t("label.email", "Email"),
      contact.email ? <a href={mailtoHref(contact.email)}>{contact.email}</a> : dash,
    ],
    [
      "fa-phone",
      t("label.phone_office", "Phone (office)"),
      contact.phoneOffice ? <a href={`tel:${contact.phoneOffice}`}>{contact.phoneOffice}</a> : dash,
    ],
    [
      "fa-mobile-screen",
      t("label.phone_mobile", "Phone (mobile)"),
      contact.phoneMobile ? <a href={`tel:${contact.phoneMobile}`}>{contact.phoneMobile}</a> : dash,
    ],
  ];
  return (
    <Card>
      <div className="d-flex align-items-center gap-3 mb-3">
        <Avatar name={name} size="lg" />
        <div>
          <div className="fw-semibold">{name}</div>
          <div className="small text-muted">
            {[contact.role, account?.name].filter(Boolean).join(` ${t("label.at", "at")} `)}
          </div>
        </div>
      </div>
      <QuickActionBar
        actions={contactChannels}
        onAction={onQuickAction}
        disabledTip={canLog ? undefined : t("label.link_account_first", "Link an account first")}
      />
      {!canLog && (
        <p className="small text-muted">
          {t("label.link_account_to_log", "Link this contact to an account to log activity.")}
        </p>
      )}
      <h2 className="h6">{t("label.key_information", "Key information")}</h2>
      <dl className="mb-0">
        {rows.map(([icon, label, value]) => (
          <div key={label} className="d-flex gap-2 mb-2">
            <i className={`fas ${icon} fa-fw mt-1 text-muted`} aria-hidden="true" />
            <div>
              <dt className="small text-muted fw-normal">{label}</dt>
              <dd className="mb-0">{value}</dd>
            </div>
          </div>
        ))}
      </dl>
    </Card>
  );
}
