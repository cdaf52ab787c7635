// The company's mailbox: incoming mail and the mail the system sent on the company's behalf.

export type IncomingMail = {
  id: number;
  fromName: string | null;
  fromEmail: string | null;
  toEmail: string;
  subject: string | null;
  html: string | null;
  text: string | null;
  createdOn: string;
  isRead: boolean;
  isMarked: boolean;
  isDone: boolean;
  trashed: boolean;
  attachments: Array<{ name: string }>;
};

export type SentMail = {
  id: number;
  module: string;
  fromName: string;
  fromEmail: string;
  toName: string | null;
  toEmail: string;
  toCc: string | null;
  toBcc: string | null;
  subject: string;
  body: string;
  createdOn: string;
  isMarked: boolean;
};

const companyAddress = "office@demo-company.example";

/** `hours` before now as the service writes dates: YYYY-MM-DD HH:MM:SS (UTC). */
function hoursAgo(hours: number): string {
  return new Date(Date.now() - hours * 3_600_000).toISOString().slice(0, 19).replace("T", " ");
}

// Outside mail tries every trick: a script, an image that runs code when it fails, a script link.
export const hostileMailHtml =
  '<p>Please check the attached invoice.</p><script>window.__mailFlag = "script"</script>' +
  '<img src="missing.png" onerror="window.__mailFlag = \'onerror\'">' +
  "<a href=\"javascript:window.__mailFlag='link'\">Open the invoice</a>";

function seedIncoming(): IncomingMail[] {
  const senders = [
    ["Mia Jensen", "mia@northwind.example"],
    ["Globex purchasing", "purchasing@globex.example"],
    [null, "noreply@carrier.example"],
    ["Tom Baker", "tom@initech.example"],
  ] as const;
  const mail: IncomingMail[] = [];
  const add = (fields: Partial<IncomingMail> & { id: number; createdOn: string }) =>
    mail.push({
      fromName: null,
      fromEmail: null,
      toEmail: companyAddress,
      subject: null,
      html: null,
      text: null,
      isRead: false,
      isMarked: false,
      isDone: false,
      trashed: false,
      attachments: [],
      ...fields,
    });
  add({
    id: 1,
    fromName: "Unknown sender",
    fromEmail: "billing@lure.example",
    subject: "Invoice question",
    html: hostileMailHtml,
    createdOn: hoursAgo(0.5),
    attachments: [{ name: "invoice.pdf" }],
  });
  for (let index = 2; index <= 120; index++) {
    const [fromName, fromEmail] = senders[index % senders.length] ?? senders[0];
    add({
      id: index,
      fromName,
      fromEmail,
      subject: index % 17 === 0 ? null : `Order update ${index}`,
      ...(index % 3 === 0
        ? { text: `Order ${index} left the warehouse today.` }
        : { html: `<p>Order <b>${index}</b> is confirmed.</p><p>Kind regards</p>` }),
      createdOn: hoursAgo(index * 7),
      isRead: index % 4 === 0,
      isMarked: index === 3 || index === 5,
    });
  }
  add({
    id: 121,
    fromName: "Mia Jensen",
    fromEmail: "mia@northwind.example",
    subject: "Signed contract",
    text: "Signed, thanks.",
    createdOn: hoursAgo(30),
    isRead: true,
    isDone: true,
    isMarked: true,
  });
  add({
    id: 122,
    fromName: "Tom Baker",
    fromEmail: "tom@initech.example",
    subject: "Meeting notes",
    text: "Notes attached.",
    createdOn: hoursAgo(50),
    isRead: true,
    isDone: true,
    isMarked: true,
  });
  add({
    id: 123,
    fromName: "Spam",
    fromEmail: "win@prize.example",
    subject: "You won",
    text: "Claim now.",
    createdOn: hoursAgo(80),
    trashed: true,
  });
  return mail;
}

function seedSent(): SentMail[] {
  const sent: SentMail[] = [];
  for (let index = 1; index <= 12; index++) {
    sent.push({
      id: 500 + index,
      module: index % 2 === 0 ? "invoice" : "reminder",
      fromName: "Demo Company",
      fromEmail: companyAddress,
      toName: index % 5 === 0 ? null : `Customer ${index}`,
      toEmail: `customer${index}@example.com`,
      toCc: index === 1 ? "accounts@example.com" : null,
      toBcc: null,
      subject: `Invoice INV-${1000 + index}`,
      body: `<p>Dear customer,</p><p>Please find invoice INV-${1000 + index} attached.</p><script>window.__mailFlag = "sent"</script>`,
      createdOn: hoursAgo(index * 20),
      isMarked: index === 2,
    });
  }
  return sent;
}

let incoming = seedIncoming();
let sent = seedSent();

export function resetMailbox(): void {
  incoming = seedIncoming();
  sent = seedSent();
}

export const allIncoming = (): IncomingMail[] => incoming;
export const allSent = (): SentMail[] => sent;
export const findIncoming = (id: number) => incoming.find((mail) => mail.id === id);
export const findSent = (id: number) => sent.find((mail) => mail.id === id);

export function deleteIncoming(mail: IncomingMail): void {
  incoming = incoming.filter((candidate) => candidate !== mail);
}

export function deleteSent(mail: SentMail): void {
  sent = sent.filter((candidate) => candidate !== mail);
}
