import "./mailbox.css";
import { useQuery } from "@tanstack/react-query";
import { Link } from "@tanstack/react-router";
import type { ReactNode } from "react";
import { useTranslation } from "react-i18next";
import { PageHeader } from "../../foundation/navigation/PageHeader";
import { mailCountsQuery, type MailCounts } from "../api/mailbox";
import type { MailFolder } from "../model/mailbox";

export type ShownFolder = MailFolder | "sent";

type FolderEntry = {
  folder: ShownFolder;
  icon: string;
  label: string;
  count: keyof MailCounts | null;
  bold?: boolean;
};

export type MailLayoutProps = { active: ShownFolder; title?: string; children: ReactNode };

/** The mail pages' frame: the folder list with its counts beside the content. */
export function MailLayout({ active, title, children }: MailLayoutProps) {
  const { t } = useTranslation();
  const counts = useQuery(mailCountsQuery());
  const entries: FolderEntry[] = [
    { folder: "inbox", icon: "fa-inbox", label: t("label.inbox", "Inbox"), count: "inboxUnread", bold: true },
    { folder: "marked", icon: "fa-star", label: t("label.starred", "Starred"), count: "marked" },
    { folder: "done", icon: "fa-check", label: t("label.done", "Done"), count: null },
    { folder: "sent", icon: "fa-paper-plane", label: t("label.sent", "Sent"), count: null },
    { folder: "trashed", icon: "fa-trash", label: t("label.trash", "Trash"), count: "trashed" },
  ];

  return (
    <div className="container-fluid py-3">
      <PageHeader title={title} />
      <div className="qv-mail">
        <nav aria-label={t("label.mail_folders", "Mail folders")}>
          <ul className="nav flex-column qv-mail-folders">
            {entries.map((entry) => {
              const count = entry.count && counts.data ? counts.data[entry.count] : 0;
              const content = (
                <>
                  <i className={`fas ${entry.icon} fa-fw`} aria-hidden="true" />
                  <span className="me-auto">{entry.label}</span>
                  {count > 0 && (
                    <span
                      className={entry.bold ? "fw-bold" : "text-muted"}
                      data-testid={`count-${entry.folder}`}
                    >
                      {count}
                    </span>
                  )}
                </>
              );
              const className = `nav-link${entry.folder === active ? " active" : ""}`;
              const current = entry.folder === active ? "page" : undefined;
              return (
                <li key={entry.folder} className="nav-item">
                  {entry.folder === "sent" ? (
                    <Link
                      to="/mailbox-out"
                      className={className}
                      aria-current={current}
                      activeOptions={{ exact: true }}
                    >
                      {content}
                    </Link>
                  ) : (
                    <Link
                      to="/mailbox"
                      search={{ type: entry.folder }}
                      className={className}
                      aria-current={current}
                      activeProps={{}}
                    >
                      {content}
                    </Link>
                  )}
                </li>
              );
            })}
          </ul>
        </nav>
        <div className="min-w-0">{children}</div>
      </div>
    </div>
  );
}
