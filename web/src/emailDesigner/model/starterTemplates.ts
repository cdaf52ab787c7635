import {
  columnLayouts,
  emailBlockDefaults,
  newId,
  type EmailBlockProps,
  type EmailBlockType,
  type EmailBodySettings,
  type EmailRow,
  type EmailRowProps,
  itemAt,
} from "./emailDesign";

export type TemplateBlock = { type: EmailBlockType; props: EmailBlockProps };
export type TemplateColumn = { width: number; blocks: TemplateBlock[] };
export type TemplateRow = { type: "row"; columns: TemplateColumn[]; props: EmailRowProps };

export type StarterTemplate = {
  id: string;
  name: string;
  description: string;
  icon: string;
  color: string;
  bodySettings: Omit<EmailBodySettings, "defaultFontSize">;
  rows: TemplateRow[];
};

type Look = { color: string; font: string; background: string };

const block = (type: EmailBlockType, props: EmailBlockProps = {}): TemplateBlock => ({
  type,
  props: { ...structuredClone(emailBlockDefaults[type]), ...props },
});

function row(
  layout: string,
  columns: TemplateBlock[][],
  backgroundColor = "#ffffff",
  padding = 20,
): TemplateRow {
  const widths = columnLayouts[layout] ?? [100];
  return {
    type: "row",
    columns: widths.map((width, index) => ({ width, blocks: columns[index] ?? [] })),
    props: {
      backgroundColor,
      padding: { top: padding, right: padding, bottom: padding, left: padding },
      columnsLayout: layout,
    },
  };
}

const heading = (content: string, look: Look, tag = "h1", color = "#333333") =>
  block("heading", { content, tag, fontSize: tag === "h1" ? 28 : 20, fontFamily: look.font, color });
const text = (content: string, look: Look, textAlign = "left") =>
  block("text", { content: `<p>${content}</p>`, fontFamily: look.font, textAlign });
const button = (label: string, look: Look) =>
  block("button", { text: label, backgroundColor: look.color, fontFamily: look.font });
const image = (alt: string) => block("image", { alt });
const footer = (look: Look): TemplateRow =>
  row(
    "100",
    [
      [
        block("social"),
        text(
          "[companyAddress]<br>You receive this e-mail because you are a customer of ours. " +
            '<a href="[unsubscribeUrl]">Unsubscribe</a>',
          look,
          "center",
        ),
      ],
    ],
    "#f8f9fa",
  );

type Copy = { title: string; intro: string; action: string; points: [string, string, string] };

// Seven shapes the templates are built from; together they use every row layout.
const shapes: Array<(copy: Copy, look: Look) => TemplateRow[]> = [
  (copy, look) => [
    row("100", [[heading(copy.title, look, "h1", "#ffffff")]], look.color, 30),
    row("100", [[image(copy.title), text(copy.intro, look), button(copy.action, look)]]),
    row("50-50", [
      [heading(copy.points[0], look, "h3"), text(copy.points[1], look)],
      [image(copy.points[0]), text(copy.points[2], look)],
    ]),
    footer(look),
  ],
  (copy, look) => [
    row("100", [[heading(copy.title, look), text(copy.intro, look, "center")]]),
    row("100", [[block("divider"), button(copy.action, look)]]),
    footer(look),
  ],
  (copy, look) => [
    row("100", [[image(copy.title)]], "#ffffff", 0),
    row("100", [[heading(copy.title, look), text(copy.intro, look)]]),
    row("33-33-33", [
      [image(copy.points[0]), text(copy.points[0], look, "center")],
      [image(copy.points[1]), text(copy.points[1], look, "center")],
      [image(copy.points[2]), text(copy.points[2], look, "center")],
    ]),
    row("100", [[button(copy.action, look), block("spacer")]]),
    footer(look),
  ],
  (copy, look) => [
    row("30-70", [[image(copy.title)], [heading(copy.title, look, "h2"), text(copy.intro, look)]]),
    row("70-30", [[text(copy.points[0], look), text(copy.points[1], look)], [button(copy.action, look)]]),
    footer(look),
  ],
  (copy, look) => [
    row("100", [[heading(copy.title, look, "h1", look.color), text(copy.intro, look, "center")]]),
    row("25-25-25-25", [
      [text(copy.points[0], look, "center")],
      [text(copy.points[1], look, "center")],
      [text(copy.points[2], look, "center")],
      [button(copy.action, look)],
    ]),
    row("100", [[block("spacer", { height: 30 }), block("divider")]]),
    footer(look),
  ],
  (copy, look) => [
    row("100", [[heading(copy.title, look)]], look.color),
    row("25-50-25", [
      [block("spacer")],
      [image(copy.title), text(copy.intro, look), button(copy.action, look)],
      [],
    ]),
    row("100", [[text(copy.points.join(" · "), look, "center")]]),
    footer(look),
  ],
  (copy, look) => [
    row("100", [[heading(copy.title, look), text(copy.intro, look)]]),
    row("50-50", [
      [text(copy.points[0], look), text(copy.points[1], look)],
      [text(copy.points[2], look), button(copy.action, look)],
    ]),
    row("100", [[block("divider"), text("Thank you for being with us.", look, "center")]]),
    footer(look),
  ],
];

type Entry = [id: string, name: string, description: string, icon: string, color: string, copy: Copy];

const entries: Entry[] = [
  [
    "newsletter",
    "Newsletter",
    "A header, a lead story with an image and two columns of news.",
    "bi-newspaper",
    "#0d6efd",
    {
      title: "This Month's News",
      intro: "Here is what happened at our company this month.",
      action: "Read More",
      points: ["Our story", "New faces joined the team.", "We opened a new office."],
    },
  ],
  [
    "welcome",
    "Welcome Email",
    "A warm greeting for new customers with a first step to take.",
    "bi-emoji-smile",
    "#198754",
    {
      title: "Welcome aboard!",
      intro: "We are glad to have you with us. Here is how to get started.",
      action: "Get Started",
      points: ["Set up", "Explore", "Ask us"],
    },
  ],
  [
    "sale",
    "Sale / Promotion",
    "A bold offer with a banner image, products and a shop button.",
    "bi-tag",
    "#dc3545",
    {
      title: "Big Sale: 30% Off",
      intro: "For one week only, everything in our shop is 30% off.",
      action: "Shop Now",
      points: ["Best sellers", "New arrivals", "Last chance"],
    },
  ],
  [
    "event",
    "Event Invitation",
    "An invitation with the date, place and a button to register.",
    "bi-calendar-event",
    "#6f42c1",
    {
      title: "You're Invited",
      intro: "Join us for an evening of talks and conversation.",
      action: "Register",
      points: ["Date", "Place", "Programme"],
    },
  ],
  [
    "announcement",
    "Simple Announcement",
    "A short message with a heading and one call to action.",
    "bi-megaphone",
    "#fd7e14",
    {
      title: "An Announcement",
      intro: "We have some news we would like to share with you.",
      action: "Learn More",
      points: ["What", "When", "Why"],
    },
  ],
  [
    "product-launch",
    "Product Launch",
    "Introduces a new product with images and its main features.",
    "bi-rocket",
    "#0dcaf0",
    {
      title: "Meet Our New Product",
      intro: "Designed with your feedback, available today.",
      action: "Discover",
      points: ["Faster", "Simpler", "Better"],
    },
  ],
  [
    "password-reset",
    "Password Reset",
    "A plain message with a button to choose a new password.",
    "bi-key",
    "#6c757d",
    {
      title: "Reset Your Password",
      intro: "Someone asked to reset the password of your account. If it was you, use the button below.",
      action: "Reset Password",
      points: ["Safe", "Quick", "Private"],
    },
  ],
  [
    "order-confirmation",
    "Order Confirmation",
    "Confirms an order with its items and the delivery details.",
    "bi-bag-check",
    "#20c997",
    {
      title: "Thank You for Your Order",
      intro: "We have received your order and are getting it ready.",
      action: "View Order",
      points: ["Items", "Delivery", "Payment"],
    },
  ],
  [
    "feedback",
    "Feedback Request",
    "Asks customers how they liked a purchase or a service.",
    "bi-chat-heart",
    "#d63384",
    {
      title: "How Did We Do?",
      intro: "Your opinion helps us improve. It takes one minute.",
      action: "Give Feedback",
      points: ["Quality", "Service", "Speed"],
    },
  ],
  [
    "appointment",
    "Appointment Reminder",
    "Reminds a customer of an appointment with its time and place.",
    "bi-alarm",
    "#0d6efd",
    {
      title: "Your Appointment",
      intro: "This is a reminder of your upcoming appointment.",
      action: "Confirm",
      points: ["Time", "Place", "Contact"],
    },
  ],
  [
    "thank-you",
    "Thank You",
    "A short thank-you note with a personal touch.",
    "bi-heart",
    "#e83e8c",
    {
      title: "Thank You!",
      intro: "We truly appreciate your trust in us.",
      action: "Visit Us",
      points: ["Grateful", "Together", "Onward"],
    },
  ],
  [
    "abandoned-cart",
    "Abandoned Cart",
    "Reminds shoppers of the items they left in their cart.",
    "bi-cart",
    "#fd7e14",
    {
      title: "You Left Something Behind",
      intro: "The items in your cart are waiting for you.",
      action: "Complete Purchase",
      points: ["Saved", "Reserved", "Ready"],
    },
  ],
  [
    "referral",
    "Referral Program",
    "Invites customers to recommend you and earn a reward.",
    "bi-people",
    "#198754",
    {
      title: "Share and Earn",
      intro: "Invite a friend and you both receive a reward.",
      action: "Invite Friends",
      points: ["Invite", "They join", "You earn"],
    },
  ],
  [
    "shipping",
    "Shipping Notification",
    "Tells the customer that the order is on its way.",
    "bi-truck",
    "#0dcaf0",
    {
      title: "Your Order Is on Its Way",
      intro: "Good news: your parcel has left our warehouse.",
      action: "Track Parcel",
      points: ["Shipped", "In transit", "Delivered"],
    },
  ],
  [
    "invoice",
    "Invoice / Receipt",
    "A clean frame for invoices and receipts with the amount due.",
    "bi-receipt",
    "#6c757d",
    {
      title: "Your Invoice",
      intro: "Please find your invoice attached to this e-mail.",
      action: "Pay Now",
      points: ["Amount", "Due date", "Reference"],
    },
  ],
  [
    "webinar",
    "Webinar Invitation",
    "Invites to an online session with speakers and a sign-up button.",
    "bi-camera-video",
    "#6610f2",
    {
      title: "Join Our Webinar",
      intro: "Learn from our experts in a free online session.",
      action: "Save My Seat",
      points: ["Speakers", "Agenda", "Questions"],
    },
  ],
  [
    "holiday",
    "Holiday Greeting",
    "Seasonal wishes from the whole team.",
    "bi-snow",
    "#dc3545",
    {
      title: "Season's Greetings",
      intro: "Warm wishes from all of us for the holidays.",
      action: "See Opening Hours",
      points: ["Rest", "Joy", "New year"],
    },
  ],
  [
    "survey",
    "Survey / Poll",
    "Asks a few questions with a button to the survey.",
    "bi-ui-checks",
    "#20c997",
    {
      title: "Tell Us What You Think",
      intro: "Answer five short questions and help us decide.",
      action: "Start Survey",
      points: ["Short", "Anonymous", "Useful"],
    },
  ],
  [
    "hiring",
    "Job Alert / Hiring",
    "Announces open positions and invites applications.",
    "bi-briefcase",
    "#0d6efd",
    {
      title: "We're Hiring",
      intro: "Join a team that loves what it does.",
      action: "See Open Positions",
      points: ["Sales", "Support", "Engineering"],
    },
  ],
  [
    "we-miss-you",
    "We Miss You",
    "Wins back customers who have not visited for a while.",
    "bi-emoji-frown",
    "#6f42c1",
    {
      title: "We Miss You",
      intro: "It has been a while. Here is a little something to welcome you back.",
      action: "Come Back",
      points: ["New", "Improved", "For you"],
    },
  ],
  [
    "pro-newsletter",
    "Pro Newsletter",
    "A richer newsletter with a lead story and three columns.",
    "bi-journal-richtext",
    "#212529",
    {
      title: "The Quarterly Review",
      intro: "Our most important stories of the quarter.",
      action: "Read the Review",
      points: ["Markets", "Products", "People"],
    },
  ],
  [
    "ecommerce",
    "E-commerce Showcase",
    "Presents a selection of products in a grid.",
    "bi-shop",
    "#fd7e14",
    {
      title: "Picked for You",
      intro: "A selection of our favourite products this week.",
      action: "Shop the Collection",
      points: ["Product one", "Product two", "Product three"],
    },
  ],
  [
    "onboarding",
    "Onboarding Series",
    "Guides new users through their first steps.",
    "bi-signpost",
    "#198754",
    {
      title: "Your First Steps",
      intro: "Three steps to get the most out of your account.",
      action: "Continue",
      points: ["Step one", "Step two", "Step three"],
    },
  ],
  [
    "case-study",
    "Case Study",
    "Tells a customer's success story with results.",
    "bi-graph-up",
    "#0dcaf0",
    {
      title: "How One Customer Grew",
      intro: "A story of a company that doubled its sales.",
      action: "Read the Story",
      points: ["Challenge", "Solution", "Result"],
    },
  ],
  [
    "portfolio",
    "Portfolio Showcase",
    "Shows recent work in images.",
    "bi-images",
    "#6610f2",
    {
      title: "Our Latest Work",
      intro: "A look at the projects we finished recently.",
      action: "View Portfolio",
      points: ["Design", "Build", "Launch"],
    },
  ],
  [
    "property",
    "Property Listing",
    "Presents a property with images and its key facts.",
    "bi-house",
    "#198754",
    {
      title: "New on the Market",
      intro: "A bright home in a quiet street.",
      action: "Book a Viewing",
      points: ["3 bedrooms", "Garden", "Near the centre"],
    },
  ],
  [
    "restaurant",
    "Restaurant Menu",
    "Shares the menu of the week and a reservation button.",
    "bi-cup-hot",
    "#dc3545",
    {
      title: "This Week's Menu",
      intro: "Fresh dishes from local produce.",
      action: "Reserve a Table",
      points: ["Starters", "Mains", "Desserts"],
    },
  ],
  [
    "fitness",
    "Fitness Program",
    "Promotes a training programme with its sessions.",
    "bi-bicycle",
    "#fd7e14",
    {
      title: "Get Moving",
      intro: "A six-week programme for every level.",
      action: "Join Now",
      points: ["Strength", "Cardio", "Recovery"],
    },
  ],
  [
    "travel",
    "Travel Deal",
    "A destination offer with images and the price.",
    "bi-airplane",
    "#0dcaf0",
    {
      title: "Escape to the Sun",
      intro: "Seven days of sun at a special price.",
      action: "Book Your Trip",
      points: ["Flights", "Hotel", "Excursions"],
    },
  ],
  [
    "saas-update",
    "SaaS Feature Update",
    "Explains what is new in the product.",
    "bi-stars",
    "#6f42c1",
    {
      title: "What's New",
      intro: "We shipped features you asked for.",
      action: "See What's New",
      points: ["Faster reports", "New exports", "Dark mode"],
    },
  ],
  [
    "nonprofit",
    "Nonprofit Appeal",
    "Asks supporters for a donation with the impact it makes.",
    "bi-heart-pulse",
    "#d63384",
    {
      title: "Help Us Make a Difference",
      intro: "Every gift helps a family in need.",
      action: "Donate",
      points: ["Meals", "Shelter", "Education"],
    },
  ],
  [
    "course",
    "Course Promotion",
    "Promotes a course with its modules and enrolment.",
    "bi-mortarboard",
    "#0d6efd",
    {
      title: "Learn Something New",
      intro: "An online course at your own pace.",
      action: "Enrol Now",
      points: ["Module one", "Module two", "Module three"],
    },
  ],
  [
    "health-tips",
    "Health Tips",
    "A few short health tips in columns.",
    "bi-heart",
    "#20c997",
    {
      title: "Healthy Habits",
      intro: "Small changes for a healthier week.",
      action: "More Tips",
      points: ["Sleep", "Water", "Walk"],
    },
  ],
  [
    "financial-report",
    "Financial Report",
    "Summarises figures of a period for stakeholders.",
    "bi-bar-chart",
    "#212529",
    {
      title: "Quarterly Results",
      intro: "A summary of our results for the quarter.",
      action: "Read the Report",
      points: ["Revenue", "Margin", "Outlook"],
    },
  ],
  [
    "fashion",
    "Fashion Lookbook",
    "Shows a collection in large images.",
    "bi-bag",
    "#e83e8c",
    {
      title: "The New Collection",
      intro: "Our looks for the new season.",
      action: "Shop the Look",
      points: ["Casual", "Office", "Evening"],
    },
  ],
  [
    "tech-launch",
    "Tech Launch",
    "Announces a technical product with its specifications.",
    "bi-cpu",
    "#0dcaf0",
    {
      title: "Built for Speed",
      intro: "Our fastest device yet.",
      action: "Pre-order",
      points: ["Processor", "Battery", "Display"],
    },
  ],
  [
    "loyalty",
    "Loyalty Rewards",
    "Tells members about their points and rewards.",
    "bi-award",
    "#ffc107",
    {
      title: "Your Rewards",
      intro: "Thank you for your loyalty. Here are your points.",
      action: "Redeem Points",
      points: ["Silver", "Gold", "Platinum"],
    },
  ],
  [
    "birthday",
    "Birthday Special",
    "Birthday wishes with a personal offer.",
    "bi-gift",
    "#d63384",
    {
      title: "Happy Birthday!",
      intro: "Celebrate with a gift from us.",
      action: "Claim Your Gift",
      points: ["Cake", "Candles", "Gift"],
    },
  ],
  [
    "weekly-digest",
    "Weekly Digest",
    "A list of the week's highlights.",
    "bi-list-ul",
    "#6c757d",
    {
      title: "Your Weekly Digest",
      intro: "The highlights of the week in one place.",
      action: "Read All",
      points: ["Top story", "Trending", "Coming up"],
    },
  ],
  [
    "milestone",
    "Milestone Celebration",
    "Celebrates an anniversary or an achievement.",
    "bi-trophy",
    "#ffc107",
    {
      title: "We Did It Together",
      intro: "Thank you for helping us reach this milestone.",
      action: "Celebrate With Us",
      points: ["The past", "Today", "The future"],
    },
  ],
];

/** The starter templates every user can begin a design from. */
export const starterTemplates: readonly StarterTemplate[] = entries.map(
  ([id, name, description, icon, color, copy], index) => {
    const font = index % 3 === 2 ? "Georgia, serif" : "Arial, sans-serif";
    const background = index % 2 === 0 ? "#f4f4f4" : "#eef1f5";
    const look = { color, font, background };
    return {
      id,
      name,
      description,
      icon,
      color,
      bodySettings: { backgroundColor: background, contentWidth: 800, fontFamily: font },
      rows: itemAt(shapes, index % shapes.length)(copy, look),
    };
  },
);

type TemplateContent = {
  bodySettings: Partial<EmailBodySettings>;
  rows: ReadonlyArray<{
    columns: ReadonlyArray<{
      width: number;
      blocks: ReadonlyArray<{ type: string; props: EmailBlockProps }>;
    }>;
    props: EmailRowProps;
  }>;
};

/** A copy of a template's content with fresh ids on every row, column and block. */
export function cloneTemplateWithNewIds<T extends TemplateContent>(
  template: T,
): Omit<T, "rows" | "bodySettings"> & { bodySettings: Partial<EmailBodySettings>; rows: EmailRow[] } {
  return {
    ...template,
    bodySettings: { ...template.bodySettings },
    rows: template.rows.map((source) => ({
      id: newId(),
      type: "row",
      props: structuredClone(source.props),
      columns: source.columns.map((column) => ({
        id: newId(),
        width: column.width,
        blocks: column.blocks.map((item) => ({
          id: newId(),
          type: item.type,
          props: structuredClone(item.props),
        })),
      })),
    })),
  };
}
