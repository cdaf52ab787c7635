import { useQuery } from "@tanstack/react-query";
import { Link, useParams } from "@tanstack/react-router";
import { useTranslation } from "react-i18next";
import { SandboxedHtml } from "../../foundation/safety/SandboxedHtml";
import { Card } from "../../foundation/ui/Card";
import { QueryView } from "../../foundation/ui/QueryView";
import { sentMessageQuery } from "../api/mailbox";
import { MailHeader } from "./MailHeader";
import { MailLayout } from "./MailLayout";

const capitalised = (text: string) => text.charAt(0).toUpperCase() + text.slice(1);

/** One message the system sent on the company's behalf. */
export function SentMessagePage() {
  const { t } = useTranslation();
  const { messageId } = useParams({ from: "/mailbox-out/$messageId" });
  const loaded = useQuery(sentMessageQuery(messageId));
  const message = loaded.data;

  return (
    <MailLayout active="sent" title={t("label.sent_mail", "Sent mail")}>
      <Card>
        <div className="d-flex flex-wrap align-items-center gap-2 mb-3">
          <Link to="/mailbox-out" className="btn btn-outline-secondary btn-sm">
            <i className="fas fa-arrow-left me-1" aria-hidden="true" />
            {t("label.back_to_sent", "Back to Sent")}
          </Link>
          {message?.module && <span className="badge text-bg-light">{capitalised(message.module)}</span>}
        </div>
        <QueryView query={loaded}>
          {(message) => (
            <article>
              <h2 className="h4 mb-3">{message.subject || t("label.no_subject", "(no subject)")}</h2>
              <MailHeader
                fromName={message.fromName}
                fromEmail={message.fromEmail}
                recipients={[
                  { label: t("label.to_prefix", "To:"), value: message.toEmail },
                  { label: `${t("label.cc", "CC")}:`, value: message.toCc },
                  { label: `${t("label.bcc", "BCC")}:`, value: message.toBcc },
                ]}
                createdOn={message.createdOn}
              />
              <SandboxedHtml
                title={t("label.message_content", "Message content")}
                profile="mail"
                html={message.body}
                minHeight={120}
                remoteContent
              />
            </article>
          )}
        </QueryView>
      </Card>
    </MailLayout>
  );
}
