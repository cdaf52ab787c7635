import { useTranslation } from "react-i18next";
import { formatDateTime } from "../../foundation/format/dateFormat";
import { Avatar } from "../../foundation/ui/Avatar";
import { parseMailDate } from "../model/mailbox";

export type MailHeaderProps = {
  fromName: string | null;
  fromEmail: string | null;
  recipients: Array<{ label: string; value: string | null }>;
  createdOn: string | null;
};

/** Who sent a message, to whom and when. */
export function MailHeader({ fromName, fromEmail, recipients, createdOn }: MailHeaderProps) {
  const { t } = useTranslation();
  const date = parseMailDate(createdOn);
  return (
    <div className="d-flex gap-3 align-items-start mb-3">
      <Avatar name={fromName || fromEmail || "?"} />
      <div className="min-w-0">
        <div>
          {fromName ? <strong>{fromName}</strong> : fromEmail}
          {fromName && fromEmail && <span className="text-muted"> &lt;{fromEmail}&gt;</span>}
          {!fromName && !fromEmail && t("label.unknown_sender", "(unknown)")}
        </div>
        {recipients
          .filter((recipient) => recipient.value)
          .map((recipient) => (
            <div key={recipient.label} className="small text-muted">
              {recipient.label} {recipient.value}
            </div>
          ))}
        <div className="small text-muted">{date ? formatDateTime(date) : (createdOn ?? "")}</div>
      </div>
    </div>
  );
}
